#pragma once
// ButtonPassManager: every puzzle lock of the game scene and the result code they share.
// The locks are tables of rows (one per lock) walked by one routine per family; the tap
// operations and the lock's own fields are registered from those rows, so each control's
// and each field's name is a table entry.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

class MoveManager;

class ButtonPassManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "ButtonPassManager";
    static void Describe(hl::TypeBuilder<ButtonPassManager>& b);

    ButtonPassManager();
    void OnStart() override;

    /// All six candles put out and the code cleared (the candle lock's delayed reset).
    void Candle_Miss();
    /// The four lamps of panel 2 put out and the code cleared (its delayed reset).
    void CAKE_MISS();

    /// True when a state lock (picture dials, colour dials, a toggling lamp panel) that
    /// the container flag `flag` guards shows its answer on its own pieces. The opening
    /// of that container counts the lock solved then, though a back tap cleared the code
    /// since: the pieces keep showing the answer, so the lock must not look solved and
    /// refuse. Sequence locks live in the code alone and are never read here.
    bool StateLockShowsAnswer(int32_t MoveManager::*flag) const;

    int32_t buttonNo = 0;  ///< the result code shared by all locks; read and cleared by MoveManager
    std::vector<int32_t> Tentou1_In;  ///< lamp states of lamp panel 1 (5 used), 0 off, 1 on
    std::vector<int32_t> Tentou2_In;  ///< lamp states of lamp panel 2 (4 used)
    std::vector<int32_t> Tentou3_In;  ///< lamp states of lamp panel 3 (6 used)
    std::vector<int32_t> Tentou4_In;  ///< lamp states of lamp panel 4 (6 used)
    hl::ObjectRef conect;   ///< "MoveManager", found at scene start
    hl::ObjectRef conect2;  ///< "ItemManager", found at scene start
    hl::ObjectRef conect3;  ///< declared with the links; never set or read
    std::vector<hl::ObjectRef> Candle_Go;  ///< the flame of each candle, shown while it is lit (6)
    std::vector<int32_t> Candle_In;        ///< candle lit states, 0 out, 1 lit (6)
    hl::ObjectRef Button1_Go;  ///< code panel 1 (image element)
    hl::ObjectRef Button2_Go;  ///< code panel 2 (image element)
    hl::ObjectRef Button3_Go;  ///< code panel 3 (image element)
    std::vector<hl::ObjectRef> Change1_Go;  ///< the four dials of picture-dial lock 1 (image elements)
    std::vector<hl::ObjectRef> Change2_Go;  ///< the four dials of picture-dial lock 2
    std::vector<hl::ObjectRef> Change3_Go;  ///< the four dials of picture-dial lock 3
    std::vector<hl::ObjectRef> Change4_Go;  ///< the four dials of picture-dial lock 4
    std::vector<hl::ObjectRef> Change5_Go;  ///< the four dials of picture-dial lock 5
    std::vector<hl::ObjectRef> Iroiro1_Go;  ///< the three dials of colour-dial lock 1 (image elements)
    std::vector<hl::ObjectRef> Iroiro1Hiki_Go;  ///< the same dials as the roof table (UETUKUE) sees them (3)
    std::vector<hl::ObjectRef> Iroiro2_Go;  ///< the three dials of colour-dial lock 2
    std::vector<hl::ObjectRef> Iroiro2Hiki_Go;  ///< the same wheels as the shelf (NIDAN) sees them (3)
    std::vector<hl::ObjectRef> Iroiro3_Go;  ///< the four dials of colour-dial lock 3
    std::vector<hl::ObjectRef> Tentou1_Go;  ///< lit-lamp overlays of lamp panel 1 (5)
    std::vector<hl::ObjectRef> Tentou1Hiki_Go;  ///< the same lamps lit as the outdoor table (SOTOTUKUE) sees them (5)
    std::vector<hl::ObjectRef> Tentou2_Go;  ///< lit-lamp overlays of lamp panel 2 (4)
    std::vector<hl::ObjectRef> Tentou3_Go;  ///< lit-lamp overlays of lamp panel 3 (6)
    std::vector<hl::ObjectRef> Tentou3Hiki_Go;  ///< the same lamps lit as the front desk (TUKUE) sees them (6)
    std::vector<hl::ObjectRef> Tentou4_Go;  ///< lit-lamp overlays of lamp panel 4 (6)
    std::vector<hl::ObjectRef> Tika1_Go;    ///< key flashes of press-order panel 1 (3)
    std::vector<hl::ObjectRef> Tika2_Go;    ///< key flashes of press-order panel 2 (6)
    std::vector<hl::ObjectRef> Tika3_Go;    ///< key flashes of press-order panel 3 (6)
    std::vector<hl::ObjectRef> Tika4_Go;    ///< key flashes of press-order panel 4 (6)
    std::vector<hl::PictureRef> Button1_Sp;  ///< code panel 1: idle, key 1 pressed, key 2 pressed
    std::vector<hl::PictureRef> Button2_Sp;  ///< code panel 2: idle, key 1 pressed, key 2 pressed
    std::vector<hl::PictureRef> Button3_Sp;  ///< code panel 3: idle, keys 1 to 3 pressed
    std::vector<hl::PictureRef> Change1_Sp;  ///< picture cycle of dial lock 1 (first 4 turn)
    std::vector<hl::PictureRef> Change2_Sp;  ///< picture cycle of dial lock 2 (10)
    std::vector<hl::PictureRef> Change3_Sp;  ///< picture cycle of dial lock 3 (6)
    std::vector<hl::PictureRef> Change4_Sp;  ///< picture cycle of dial lock 4 (6)
    std::vector<hl::PictureRef> Change5_Sp;  ///< picture cycle of dial lock 5 (6)
    std::vector<hl::PictureRef> Iroiro1_1_Sp;  ///< colour lock 1, dial 1 cycle (4)
    std::vector<hl::PictureRef> Iroiro1_2_Sp;  ///< colour lock 1, dial 2 cycle (4)
    std::vector<hl::PictureRef> Iroiro1_3_Sp;  ///< colour lock 1, dial 3 cycle (4)
    std::vector<hl::PictureRef> Iroiro1_4_Sp;  ///< colour lock 1: read by no operation
    std::vector<hl::PictureRef> Iroiro2_1_Sp;  ///< colour lock 2, dial 1 cycle (4)
    std::vector<hl::PictureRef> Iroiro2_2_Sp;  ///< colour lock 2, dial 2 cycle (4)
    std::vector<hl::PictureRef> Iroiro2_3_Sp;  ///< colour lock 2, dial 3 cycle (4)
    std::vector<hl::PictureRef> Iroiro2_4_Sp;  ///< colour lock 2: read by no operation
    std::vector<hl::PictureRef> Iroiro3_1_Sp;  ///< colour lock 3, dial 1 cycle (6)
    std::vector<hl::PictureRef> Iroiro3_2_Sp;  ///< colour lock 3, dial 2 cycle (6)
    std::vector<hl::PictureRef> Iroiro3_3_Sp;  ///< colour lock 3, dial 3 cycle (6)
    std::vector<hl::PictureRef> Iroiro3_4_Sp;  ///< colour lock 3, dial 4 cycle (6)
    hl::SoundRef push1 = nullptr;     ///< lamp panel 3, colour lock 1, code panel 1
    hl::SoundRef unlock = nullptr;    ///< set with the scene; played by no operation of this class
    hl::SoundRef open = nullptr;      ///< set with the scene; played by no operation of this class
    hl::SoundRef get = nullptr;       ///< set with the scene; played by no operation of this class
    hl::SoundRef push2 = nullptr;     ///< picture dials, lamp panels 1 and 4, press panels 2 to 4, colour lock 3
    hl::SoundRef fire = nullptr;      ///< a candle lights
    hl::SoundRef Ki_Oto = nullptr;    ///< lamp panel 2, colour lock 2, code panels 2 and 3
    hl::SoundRef Suzu_Oto = nullptr;  ///< press-order panel 1
    hl::SoundPlayer audio;            ///< this object's sound player, taken at scene start

    /// A dial lock: its answer names the role of the picture each dial shows when solved
    /// (hl::PictureRole: the picture's file stem after the last underscore), so reordering
    /// or renaming the art cannot change a solution unseen; the scene load refuses a cycle
    /// without those roles. `kAll` is the one copy of every answer, read by tests and tools.
    struct DialLock {
        std::vector<hl::ObjectRef> ButtonPassManager::*dials;  ///< dial objects, dial 1 at index 0
        const char* dialsField;                                ///< the field name of `dials`
        std::array<std::vector<hl::PictureRef> ButtonPassManager::*, 4> cycles;  ///< each dial's cycle
        std::array<const char*, 4> cycleFields;  ///< the field names of `cycles`
        size_t dialCount;                        ///< dials in the lock
        size_t cycle;                            ///< entries of a cycle that turn
        std::array<const char*, 4> answer;       ///< role each dial shows when solved
        int32_t MoveManager::*guard;             ///< taps are ignored while it is set
        hl::SoundRef ButtonPassManager::*sound;  ///< played on every accepted tap
        std::array<const char*, 4> taps;         ///< tap operations, dial 1 first
        void (ButtonPassManager::*change)(int32_t);  ///< picture dials: the lock's operation, by dial index
        const char* check;                           ///< colour dials: the check operation run after each turn
        std::vector<hl::ObjectRef> ButtonPassManager::*wideDials;  ///< the dials as a wider view sees them, or nullptr
        const char* wideDialsField;                                ///< the field name of `wideDials`, or nullptr

        static const std::array<DialLock, 8> kAll;
    };

    /// A lamp panel that toggles one lamp a tap and is solved by a pattern (panels 1, 3
    /// and 4). `kToggle` holds every pattern once, read by tools.
    struct LampPanel {
        std::vector<int32_t> ButtonPassManager::*states;       ///< lamp states, 0 off, 1 on
        const char* statesField;                               ///< the field name of `states`
        std::vector<hl::ObjectRef> ButtonPassManager::*lamps;  ///< lit look of each lamp, shown while on
        const char* lampsField;                                ///< the field name of `lamps`
        std::vector<hl::ObjectRef> ButtonPassManager::*wideLamps;  ///< the lamps as a wider view sees them, or nullptr
        const char* wideLampsField;                            ///< the field name of `wideLamps`, or nullptr
        size_t lampCount;                                      ///< lamps of the panel
        std::array<int32_t, 6> answer;                         ///< the solving pattern, lamp 1 first
        int32_t MoveManager::*guard;                           ///< taps are ignored while it is set
        hl::SoundRef ButtonPassManager::*sound;                ///< played on every accepted tap
        std::array<const char*, 6> taps;                       ///< tap operations, lamp 1 first
        void (ButtonPassManager::*change)(int32_t);            ///< the panel's operation, by lamp index

        static const std::array<LampPanel, 3> kToggle;
    };

    /// The cake box's lamps (lamp panel 2), lit in their order: the tap operations, and
    /// the code that opens the box once all are lit in it. Read by tools.
    static constexpr int32_t kCakeSolved = 4;
    static const std::array<const char*, kCakeSolved> kCakeAnswerTaps;

private:
    // One row type per lock family; defined with their family's routine.
    struct PressPanel;
    struct CodePanel;

    static void DescribeCandles(hl::TypeBuilder<ButtonPassManager>& b);
    static void DescribeDials(hl::TypeBuilder<ButtonPassManager>& b);
    static void DescribeLamps(hl::TypeBuilder<ButtonPassManager>& b);
    static void DescribePressPanels(hl::TypeBuilder<ButtonPassManager>& b);
    static void DescribeCodePanels(hl::TypeBuilder<ButtonPassManager>& b);

    /// True while the guard flag of MoveManager is set: the lock ignores taps.
    bool Guarded(int32_t MoveManager::*flag) const;

    void Candle_Change(int32_t candleNo);
    void Change1_Change(int32_t chenge1No);
    void Change2_Change(int32_t chenge2No);
    void Change3_Change(int32_t chenge3No);
    void Change4_Change(int32_t chenge4No);
    void Change5_Change(int32_t chenge5No);
    void Tentou1_Change(int32_t tentou1No);
    void Tentou2_Change(int32_t tentou2No);
    void Tentou3_Change(int32_t tentou3No);
    void Tentou4_Change(int32_t tentou4No);
    void Tika1_Change(int32_t tika1No);
    void Tika2_Change(int32_t tika2No);
    void Tika3_Change(int32_t tika3No);
    void Tika4_Change(int32_t tika4No);

    void TurnDial(const DialLock& lock, int32_t dial);
    void CheckDials(const DialLock& lock);
    void ShowDialWide(const DialLock& lock, size_t dial);  ///< the wider view's dial shows the close-up's
    bool DialsShowAnswer(const DialLock& lock) const;
    void ToggleLamp(const LampPanel& panel, int32_t lamp);
    bool LampsShowAnswer(const LampPanel& panel) const;
    void FlashKey(const PressPanel& panel, int32_t key);
    void PressCodeKey(const CodePanel& panel, int32_t key);
};
