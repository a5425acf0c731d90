#pragma once
// ItemManager: the inventory component of the game scene: thirty items in ten slots,
// selection, pickups, the item close-up, item use, the room state items bring about,
// and the coin, set and orb places. The class is declared once here; each area of the
// inventory registers its operations from its own file (see inventory_parts.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class MoveManager;

class ItemManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "ItemManager";
    static void Describe(hl::TypeBuilder<ItemManager>& b);

    ItemManager();
    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

    // Operations with a body of their own (the table-driven ones are registered by name).
    /// Places `Item_Flame` over the selected slot; values outside 0 to 10 leave it.
    void Flame_Display();
    /// Closes the close-up panel unless `NoBack_In` is not 0.
    void Push_About_Item_End();
    /// Clears the item states and every saved room flag; coins, sets and selection stay.
    void All();
    /// Opens the close-up on the latest stage of the selected slot.
    void Push_About_Item();
    /// Acts on the close-up picture shown (turn over, take out, combine).
    void Push_About_Item_Change();
    void KORUKU();    ///< end of the cork sequence: item 7
    void ANaihuGet_ari();
    void NAIHUGET();  ///< end of the knife sequence: item 26
    void AKagiGet_ari();
    void KAGIGET();   ///< end of the raking sequence: item 3
    void Push_Item27Get();
    void Coin_Change(int coinNo);
    void SET(int setNo);
    void ASet_Miss();
    void AOrbMove_ari();
    void ORB_1();
    void ORB_2();
    void AOrbSurinuke();
    void SURINUKE();  ///< item 11 taken through the orb

    // Steps shared by the operations.
    /// Item n's state field (n 1 to 30).
    int32_t& HaveItem(int n);
    /// Selects slot n (1 to 10) if its icon is not the empty-slot picture, then moves the frame.
    void SelectSlot(int n);
    /// Picks item n up (1 to 30): state 1 and `ItemGet`, unless it is already held.
    void PickUp(int n);
    /// Shows the close-up panel with `about_Item`[k].
    void OpenCloseUp(int k);
    /// Slot n's icon (1 to 10; nullptr otherwise), whose tap selects it.
    hl::GameObject* SlotIcon(int n) const;
    /// Whether slot n (1 to 10) shows an item, so that a tap on its icon selects it.
    bool SlotShowsItem(int n) const;
    /// Sets the selection to 0 and moves the frame.
    void ClearSelection();
    /// The linked MoveManager (`conect`).
    MoveManager& Mover() const;
    /// The picture index `Push_About_Item` shows for slot n, or -1 while the slot is empty.
    int CloseUpPicture(int slot);
    /// Item n's name from `itemNames` (n 1 to 30); empty when the scene gives none.
    std::string_view NameOf(int item) const;
    /// The name of what close-up picture k shows: item k's for 1 to 30, a later look's
    /// from `lookNames` for 31 to 41; empty otherwise.
    std::string_view NameOfPicture(int k) const;
    /// Writes the name of close-up picture k (-1: none) on the close-up's label.
    void ShowCloseUpName(int k);
    /// Shows the name of close-up picture k over the slot of the item it shows, for a
    /// moment: a pickup (k is the item), or an item that took on a new look.
    void ShowPickupTag(int k);
    /// Ends one pickup tag's moment (a delayed call of ShowPickupTag); the tag goes with the last.
    void HidePickupTag();

    // Item states: 0 not yet found, 1 picked up (also after use). KEY_HAVEITEM1..KEY_HAVEITEM30.
    int32_t haveItem1 = 0, haveItem2 = 0, haveItem3 = 0, haveItem4 = 0, haveItem5 = 0, haveItem6 = 0,
            haveItem7 = 0, haveItem8 = 0, haveItem9 = 0, haveItem10 = 0, haveItem11 = 0, haveItem12 = 0,
            haveItem13 = 0, haveItem14 = 0, haveItem15 = 0, haveItem16 = 0, haveItem17 = 0, haveItem18 = 0,
            haveItem19 = 0, haveItem20 = 0, haveItem21 = 0, haveItem22 = 0, haveItem23 = 0, haveItem24 = 0,
            haveItem25 = 0, haveItem26 = 0, haveItem27 = 0, haveItem28 = 0, haveItem29 = 0, haveItem30 = 0;
    int32_t item_Flame_Set = 0;  ///< selected slot: 0 none, 1 to 10; 0 at scene start, not saved
    /// The selected slot as the rules read it. Every rule reads it here and every write
    /// goes through SetSelection (only the frame's place reads the field itself), so a
    /// tool can tell whether a tap's outcome could depend on the selection.
    int32_t SelectedSlot() const {
        ++selectionReads;
        return item_Flame_Set;
    }
    void SetSelection(int32_t slot) {
        ++selectionWrites;
        item_Flame_Set = slot;
    }
    /// How often the rules have read and written the selection; counts, not game state.
    mutable uint64_t selectionReads = 0;
    uint64_t selectionWrites = 0;
    int32_t NoBack_In = 0;       ///< the close-up may not close while not 0; set by nothing in play

    // Room state flags, 0 or 1, each mirrored under its key (KEY_TANAOPEN .. KEY_KORI).
    /// tanaopen_In, tanaopen2_In, yogore_In, totte_In, totte2_In, candle_In: reserved, set by nothing.
    /// key_In, key2_In: the keys turned (AKey_ari, AKey2_ari); fire_In: the taper lit (AFire);
    /// fire2_In: the candle lit (CANDLE); water_In: water drawn (AMizu); water2_In: poured at the hearth (ADanro).
    int32_t tanaopen_In = 0, tanaopen2_In = 0, key_In = 0, key2_In = 0, fire_In = 0, fire2_In = 0, water_In = 0,
            water2_In = 0, yogore_In = 0, totte_In = 0, totte2_In = 0, candle_In = 0;
    /// tama_In .. tama15_In: one step of the room each (close-up combinations and the use handlers).
    int32_t tama_In = 0, tama2_In = 0, tama3_In = 0, tama4_In = 0, tama5_In = 0, tama6_In = 0, tama7_In = 0,
            tama8_In = 0, tama9_In = 0, tama10_In = 0, tama11_In = 0, tama12_In = 0, tama13_In = 0, tama14_In = 0,
            tama15_In = 0;
    std::vector<int32_t> Panel1_In;  ///< 3: the gem places filled by AEmeraru (2 reserved); KEY_PANEL1A..C
    std::vector<int32_t> Panel2_In;  ///< 3: reserved; KEY_PANEL2A..C
    /// rakugaki_In, penti_In, kami_In: reserved. nezi_In, nezi2_In: the screws (ANezi, ANezi2);
    /// wine_In: the wine poured (AWine_ari); Orb_In: the orb moved (AOrbMove_ari); Kori_in: an item
    /// lies at the ice spot (AKori, which also clears it).
    int32_t rakugaki_In = 0, nezi_In = 0, nezi2_In = 0, wine_In = 0, penti_In = 0, kami_In = 0, Orb_In = 0,
            Kori_in = 0;
    std::vector<int32_t> Coin_In;  ///< 3 coin places: 0 empty, 1 slot-1 item, 2 slot-2 item, 3 slot-4 item; not saved
    std::vector<int32_t> Set_In;   ///< 6 set places: 0 empty, 1 item 20, 2 item 24; not saved

    // Slots.
    /// The ten slot icons (image elements); a tap on slot s calls PushItem{s}sentaku.
    hl::ObjectRef Item1_Icon, Item2_Icon, Item3_Icon, Item4_Icon, Item5_Icon, Item6_Icon, Item7_Icon, Item8_Icon,
        Item9_Icon, Item10_Icon;
    /// Icon pictures per slot, 5 each: 0 empty, 1 to 3 the stages, 4 the combined variant (slots 1 and 2).
    std::vector<hl::PictureRef> item1, item2, item3, item4, item5, item6, item7, item8, item9, item10;
    std::vector<hl::ObjectRef> Item_Kesi;  ///< 10 erase overlays, entry s - 1 over slot s
    hl::ObjectRef Item_Flame;              ///< the selection frame

    // Close-up.
    hl::ObjectRef Item_Panel;                ///< the close-up panel: (0, 40) open, (-500, 0) closed
    hl::ObjectRef About_Item;                ///< the close-up picture holder (image element)
    std::vector<hl::PictureRef> about_Item;  ///< 42 close-up pictures, indices 0 to 41
    hl::ObjectRef About_Item_Modori;         ///< the close-up's return control, shown while open

    // Names.
    /// The 30 items' names, one line each in item order; empty: no names shown.
    std::string itemNames;
    /// The names of the later looks, close-up pictures 31 to 41, one line each in order.
    std::string lookNames;
    hl::ObjectRef About_Item_Name;  ///< the close-up's label (a text element): the name of the item shown
    hl::ObjectRef PickupName_Go;    ///< a tag (text element) over the slot of an item just picked up; hidden at rest
    int32_t pickupTagShows = 0;     ///< pickup tags whose moment is not over; 0 at rest

    // Links and sound.
    hl::ObjectRef conect;   ///< "MoveManager", found at scene start
    hl::ObjectRef conect2;  ///< "ButtonPassManager", found at scene start
    hl::SoundPlayer audio;  ///< the sound player of this component's own object, taken at scene start
    hl::SoundRef ItemGet = nullptr, Hineri_Oto = nullptr, push1 = nullptr, Koruku_Oto = nullptr, unlock = nullptr,
                 yogore_Oto = nullptr, Enpitu_Oto = nullptr, water_Oto = nullptr, tuti_Oto = nullptr,
                 wine_Oto = nullptr, Ki_Oto = nullptr, Tetu_Oto = nullptr, fire_Oto = nullptr;  ///< one-shot clips

    // Items in place: shown in the room while the item is not held (items 26 and 27: see the tick).
    hl::ObjectRef Item1_Ari, Item2_Ari, Item3_Ari, Item4_Ari, Item5_Ari, Item6_Ari, Item7_Ari, Item8_Ari, Item9_Ari,
        Item10_Ari, Item11_Ari, Item12_Ari, Item13_Ari, Item14_Ari, Item15_Ari, Item16_Ari, Item17_Ari, Item18_Ari,
        Item19_Ari, Item20_Ari, Item21_Ari, Item22_Ari, Item23_Ari, Item24_Ari, Item25_Ari, Item26_Ari, Item27_Ari,
        Item28_Ari, Item29_Ari, Item30_Ari;
    hl::ObjectRef Item19_Ari2;  ///< second place of item 19, hidden with Item19_Ari
    /// Items 12, 21 (the roof table, _Ari2), 15, 28 and 30 (the bench, _Ari2) in their
    /// opened boxes as a wider view sees them, and all five from the terrace (_Ari3);
    /// item 18 from the outdoor table (_Ari2) and the veranda (_Ari3); items 13 and 17 in the
    /// chests from the outdoor shelf (_Ari2), the veranda's left end (_Ari3) and the veranda
    /// (_Ari4); item 9 in the hat box from the drawer (_Ari2). Hidden with ItemN_Ari.
    hl::ObjectRef Item12_Ari2, Item12_Ari3, Item21_Ari2, Item21_Ari3, Item15_Ari2, Item15_Ari3, Item28_Ari2,
        Item28_Ari3, Item30_Ari2, Item30_Ari3, Item18_Ari2, Item18_Ari3,
        Item9_Ari2, Item13_Ari2, Item13_Ari3, Item13_Ari4, Item17_Ari2, Item17_Ari3, Item17_Ari4;
    hl::ObjectRef Item26_Ari2;  ///< shown with Item26_Ari once item 26 is held
    hl::ObjectRef Item27_Ari2;  ///< item 27's place once it is taken
    hl::ObjectRef Item27_Ari3;  ///< item 27 tied to the knife case, seen close (NAIHU)
    hl::ObjectRef Item27_Ari4;  ///< the cut ribbon there once item 27 is taken
    hl::ObjectRef Hikaki_Go;    ///< shown while item 3 is raked out (AKagiGet_ari to KAGIGET)

    // Objects shown by the actions only, never by the tick.
    hl::ObjectRef Tama8Hiki_Go;    ///< shown by AKori_ari
    hl::ObjectRef CandleTenka_Go;  ///< shown by ACandle_ari

    // State objects, shown by the tick while their flag is 1 (the *Hiki_Go companions go with them).
    hl::ObjectRef Rakugaki_Go, Key2_Go, Totte_Go, TotteHiki_Go, Totte2_Go, Totte2Hiki_Go, Wine_Go, WineHiki_Go,
        Penti_Go, PentiHiki_Go, Fire_Go, FireHiki_Go, Fire2_Go, Fire2Hiki_Go, Yogore_Go, YogoreHiki_Go;
    /// Tama_Go .. Tama15Hiki_Go: the objects of tama_In .. tama15_In (Tama8Hiki_Go: see above).
    hl::ObjectRef Tama_Go, TamaHiki_Go, Tama2_Go, Tama2Hiki_Go, Tama3_Go, Tama3Hiki_Go, Tama4_Go, Tama4Hiki_Go,
        Tama5_Go, Tama5Hiki_Go, Tama6_Go, Tama6Hiki_Go, Tama7_Go, Tama7Hiki_Go, Tama8_Go, Tama9_Go, Tama9Hiki_Go,
        Tama10_Go, Tama10Hiki_Go, Tama11_Go, Tama11Hiki_Go, Tama11Hiki_Go2, Tama12_Go, Tama12Hiki_Go, Tama13_Go,
        Tama13Hiki_Go, Tama14_Go, Tama14Hiki_Go, Tama15_Go, Tama15Hiki_Go;
    /// The key drawn turned in the book's clasp, shown while key_In is 1: the turn is
    /// otherwise only heard, and a player with the sound off could not tell it took.
    hl::ObjectRef Key_Go;
    std::vector<hl::ObjectRef> Panel1_Go, Panel1Hiki_Go;  ///< 3 each: the gem places (entry 2 once both are set)
    std::vector<hl::ObjectRef> Panel2_Go, Panel2Hiki_Go;  ///< 3 each: reserved
    hl::ObjectRef Nezi_Go, NeziHiki_Go, Nezi2_Go, Nezi2Hiki_Go;  ///< the turned screws
    hl::ObjectRef Candle_Go, CandleHiki_Go;                     ///< the lit candle (fire2_In)
    /// The same three seen from the veranda's left end (_Go2) and, small, from the veranda
    /// (_Go3): lantern door, lit candle, its spots.
    hl::ObjectRef FireHiki_Go2, Fire2Hiki_Go2, CandleHiki_Go2, FireHiki_Go3, Fire2Hiki_Go3, CandleHiki_Go3;
    /// Wide views' looks of an opened container, shown while its flag (MoveManager's
    /// t1open to t12open) is 1: the present box and the
    /// number box with their lids up (from the shelf and from the rear wall: _Go2), the bell
    /// drawer pulled out, the tower box's front swung open, the santa box open on the roof
    /// table, the cake-shaped box and the orb box open on the bench (all three small from
    /// the terrace: _Go2), the squirrel box's lid up (from the shelf and small from the
    /// front wall: _Go2), the candle box open on the outdoor table (small from the veranda:
    /// _Go2), the upper (t6open) and lower (t8open) chests open on the outdoor shelf (from
    /// the veranda's left end: _Go2; small from the veranda: _Go3), the hat box open in the
    /// drawer (t3open).
    hl::ObjectRef T1openHiki_Go, T1openHiki_Go2, T2openHiki_Go, T3openHiki_Go, T4openHiki_Go, T4openHiki_Go2, T5openHiki_Go,
        T6openHiki_Go, T6openHiki_Go2, T6openHiki_Go3, T7openHiki_Go, T7openHiki_Go2, T8openHiki_Go,
        T8openHiki_Go2, T8openHiki_Go3, T9openHiki_Go, T9openHiki_Go2, T10openHiki_Go, T10openHiki_Go2, T11openHiki_Go, T11openHiki_Go2,
        T12openHiki_Go, T12openHiki_Go2;
    /// The meltwater in the opened cake-shaped box seen from the bench and the terrace.
    hl::ObjectRef Tama15Hiki_Go2, Tama15Hiki_Go3;
    std::vector<hl::ObjectRef> Kori_Go;  ///< 3: the item at the ice spot (entry 2 also needs tama14_In)

    // Coin, set and orb places.
    std::vector<hl::ObjectRef> Coin_Go;  ///< 3 coin places (image elements)
    std::vector<hl::PictureRef> Coin_Sp1, Coin_Sp2, Coin_Sp3;  ///< 4 each: coin place 1, 2, 3 by content
    std::vector<hl::ObjectRef> CoinHiki_Go;  ///< 3: the coin places as a wider view sees them, the same pictures
    std::vector<hl::ObjectRef> Set_Go;   ///< 6: shown while the set place is not empty
    std::vector<hl::ObjectRef> Orb_Go;   ///< 3 steps of the orb's move; shown by the sequence, never hidden
    hl::ObjectRef OrbItem1, OrbItem1Hiki;  ///< item 11 at the orb
    hl::ObjectRef OrbItem2, OrbItem2Hiki;  ///< item 20 at the orb
    hl::ObjectRef OrbSurinuke_Go;          ///< shown while item 11 is taken through the orb

private:
    std::vector<std::string> names_;      ///< itemNames split into lines
    std::vector<std::string> lookNames_;  ///< lookNames split into lines
};
