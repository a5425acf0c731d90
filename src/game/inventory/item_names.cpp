// Item names: the close-up's label and a brief tag over the slot when an item is picked
// up, so an icon that could read two ways (a number candle, a tap crank) reads right.
// The names are one table of the scene, a line per item.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "game/inventory/inventory_parts.h"
#include "platform/core/world.h"

namespace inventory {
namespace {

constexpr double kTagSeconds = 1.6;
/// The tag's centre above its slot's, and how far from the tray's middle it may sit so
/// that a long name stays on the tray, in the inventory's units.
constexpr float kTagRise = 30, kTagMaxX = 120;

/// The item each close-up picture shows once a tap in the close-up has brought it up
/// (31 to 40 are later looks of an item; 30 is the screwdriver put together).
constexpr int kPictureItem[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 25, 26, 27, 28, 29, 12, 5,  5,  14, 13, 13, 7,  5,  4,  1,  28};
static_assert(std::size(kPictureItem) == kCloseUpPictures);

void SetText(const hl::ObjectRef& holder, std::string_view words) {
    if (holder && holder->text) holder->text->text = words;
}

}  // namespace

int ItemOfCloseUpPicture(int picture) {
    return picture >= 0 && picture < static_cast<int>(std::size(kPictureItem)) ? kPictureItem[picture] : 0;
}

}  // namespace inventory

using namespace inventory;

void ItemManager::OnCreate() {
    names_.clear();
    std::istringstream lines(itemNames);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) names_.push_back(line);
    if (!itemNames.empty() && names_.size() != static_cast<size_t>(kItemCount))
        world().ProgrammingError("ItemManager.itemNames: " + std::to_string(names_.size()) +
                                 " names, one line for each of the 30 items wanted");
}

std::string_view ItemManager::NameOf(int item) const {
    return item >= 1 && item <= static_cast<int>(names_.size()) ? std::string_view(names_[item - 1]) : "";
}

void ItemManager::ShowCloseUpName(int item) { SetText(About_Item_Name, NameOf(item)); }

void ItemManager::ShowPickupTag(int item) {
    if (!PickupName_Go || NameOf(item).empty()) return;
    const hl::ObjectRef& icon = this->*kIcon[SlotOf(item) - 1];
    hl::Vec3 at = icon->LocalPosition();
    PickupName_Go->SetLocalPosition({std::clamp(at.x, -kTagMaxX, kTagMaxX), at.y + kTagRise, 0});
    SetText(PickupName_Go, NameOf(item));
    PickupName_Go->SetActive(true);
    // A delayed call rather than a time to compare, so a snapshot holds the moment left.
    ++pickupTagShows;
    Invoke("HidePickupTag", kTagSeconds);
}

void ItemManager::HidePickupTag() {
    if (pickupTagShows > 0 && --pickupTagShows == 0 && PickupName_Go) PickupName_Go->SetActive(false);
}
