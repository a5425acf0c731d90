// Item names: the close-up's label and a brief tag over the slot when an item is picked
// up, so an icon that could read two ways (a number candle, a tap crank) reads right.
// The names are one table of the scene, a line per item.
#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/inventory/inventory_parts.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/world.h"

namespace inventory {
namespace {

constexpr double kTagSeconds = 1.6;
/// The tag's centre above its slot's, and how far from the tray's middle it may sit so
/// that a long name stays on the tray, in the inventory's units.
constexpr float kTagRise = 30, kTagMaxX = 120;

/// The item each close-up picture shows (31 to 41 are later looks of an item).
constexpr int kPictureItem[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 5,  5,  14, 13, 13, 7,  5,  4,  1,  28, 12};
static_assert(std::size(kPictureItem) == kCloseUpPictures);

}  // namespace

int ItemOfCloseUpPicture(int picture) {
    return picture >= 0 && picture < static_cast<int>(std::size(kPictureItem)) ? kPictureItem[picture] : 0;
}

}  // namespace inventory

using namespace inventory;

namespace {

/// The later looks, close-up pictures 31 to 41, that `lookNames` names.
constexpr int kFirstLook = kItemCount + 1, kLooks = kCloseUpPictures - kFirstLook;

/// `text` split into its non-empty lines; a scene that gives any must give `wanted`.
std::vector<std::string> Lines(const std::string& text, size_t wanted, const char* field, hl::World& world) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    if (!text.empty() && lines.size() != wanted)
        world.ProgrammingError(std::string("ItemManager.") + field + ": " + std::to_string(lines.size()) +
                               " names, one line for each of the " + std::to_string(wanted) + " wanted");
    return lines;
}

}  // namespace

void ItemManager::OnCreate() {
    names_ = Lines(itemNames, kItemCount, "itemNames", world());
    lookNames_ = Lines(lookNames, kLooks, "lookNames", world());
}

std::string_view ItemManager::NameOf(int item) const {
    return item >= 1 && item <= static_cast<int>(names_.size()) ? std::string_view(names_[item - 1]) : "";
}

std::string_view ItemManager::NameOfPicture(int k) const {
    if (k < kFirstLook) return NameOf(k);
    size_t look = static_cast<size_t>(k - kFirstLook);
    return look < lookNames_.size() ? std::string_view(lookNames_[look]) : "";
}

void ItemManager::ShowCloseUpName(int k) { ShowText(About_Item_Name, NameOfPicture(k)); }

void ItemManager::ShowPickupTag(int k) {
    const int item = ItemOfCloseUpPicture(k);
    if (!PickupName_Go || item == 0 || NameOfPicture(k).empty()) return;
    const hl::ObjectRef& icon = this->*kIcon[SlotOf(item) - 1];
    hl::Vec3 at = icon->LocalPosition();
    PickupName_Go->SetLocalPosition({std::clamp(at.x, -kTagMaxX, kTagMaxX), at.y + kTagRise, 0});
    ShowText(PickupName_Go, NameOfPicture(k));
    PickupName_Go->SetActive(true);
    // A delayed call rather than a time to compare, so a snapshot holds the moment left.
    ++pickupTagShows;
    Invoke("HidePickupTag", kTagSeconds);
}

void ItemManager::HidePickupTag() {
    if (pickupTagShows > 0 && --pickupTagShows == 0 && PickupName_Go) PickupName_Go->SetActive(false);
}
