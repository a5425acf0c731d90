#pragma once
// The names table, `scenes/game/names.yaml`: what the game calls each view, the area each
// view lies in, and each control a player taps, in plain English ("the fireplace", "the
// living room", "the left sofa"). The hint panel, the label beside the pointer and the
// keyboard focus say these words. Pickups take their item's name from ItemManager's
// `itemNames`; the table only says which item (`Item2_Ari: {item: 2}`).
//
//   std::vector<std::string> problems;      // "game/names.yaml:12:7: ...", one a line
//   NameTable names = LoadNameTable(assetDir, itemNames, problems);
//   names.NameOfView("DANRO");              // "the fireplace"
//   names.AreaOfView("DANRO");              // "the living room"
//   names.NameOfControl(control.id);        // a play::Control's id: "the left sofa"
//
// The reader refuses what the file cannot mean (an unknown view or key, a name empty, too
// long or given twice in one place); whether the table names every view and every control
// of the scenes, and only those, is the names check's (names_check.h).
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Where the table lies, under the assets' scenes folder (and how messages name it).
inline constexpr std::string_view kNameTableFile = "game/names.yaml";
/// The longest name, in characters: a name must fit a label beside the pointer.
inline constexpr size_t kMaxNameLength = 28;
/// The place of a control outside every view: the game screen's frame, the title screen.
inline constexpr std::string_view kFramePlace = "frame", kTitlePlace = "title";

struct NameTable {
    /// A row's place in the file, for messages.
    struct Where {
        int line = 0;    ///< 1-based
        int column = 0;  ///< 1-based
    };
    struct View {
        std::string name;  ///< "the fireplace"
        std::string area;  ///< one of `areas`: "the living room"
        Where where;
    };
    struct Control {
        std::string name;   ///< "the left sofa", or the item's name for a pickup
        std::string place;  ///< the view it is listed under, kFramePlace or kTitlePlace
        Where where;
    };

    std::string file;                                      ///< as messages name it
    std::vector<std::string> areas;                        ///< in the file's order
    std::map<std::string, View, std::less<>> views;        ///< by view identifier
    std::map<std::string, Control, std::less<>> controls;  ///< by object name (ControlKey)

    /// The view's name; empty for a view the table does not name.
    std::string_view NameOfView(std::string_view view) const;
    /// The view's area; empty for a view the table does not name.
    std::string_view AreaOfView(std::string_view view) const;
    /// The name of the control of that play::Control id; empty when the table has none.
    std::string_view NameOfControl(std::string_view controlId) const;
    /// "file:line:col" of a row, for messages about it.
    std::string At(Where where) const;
};

/// The table's key for a play::Control id: its object's name, the last part of its path
/// ("ViewWindow/ViewBoard/View_MAE/MAE_Sofa1" and "A/MAE_Sofa1#2" give "MAE_Sofa1"). The
/// names check holds the names of tappable objects unique, so the key is never ambiguous.
std::string_view ControlKey(std::string_view controlId);

/// Why `name` cannot be a name (empty, over kMaxNameLength characters, beginning in
/// upper case, blanks at an end); empty when it can.
std::string NameProblem(std::string_view name);

/// The table in `text`, read as `file`; `itemNames` holds item n's name at n - 1 (as
/// ItemManager::NameOf gives them). Each fault is added to `problems` with its line and
/// column, and its row left out.
NameTable ReadNameTable(const std::string& file, const std::string& text, const std::vector<std::string>& itemNames,
                        std::vector<std::string>& problems);

/// The table of the assets in `assetDir` (its scenes/ folder), read through the asset
/// file rules (a regular file of bounded size); a file that cannot be read is a problem.
NameTable LoadNameTable(const std::string& assetDir, const std::vector<std::string>& itemNames,
                        std::vector<std::string>& problems);
