#pragma once
// MoveManager: the game scene's central component. It holds the current view and the
// house's progress flags, and hosts the navigation, the lock openings, the transitions,
// the menu, the walkthrough and the ending. The class is declared once here; each area
// registers its operations from its own folder (see the Describe* functions below).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class MoveManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "MoveManager";
    static void Describe(hl::TypeBuilder<MoveManager>& b);

    MoveManager();
    void OnStart() override;
    void OnTick() override;

    /// Moves the view board to the view named in `wallNo`; unknown or empty leaves it.
    void Display();
    /// Clears the 29 progress flags (the next frame tick stores the zeros).
    void All();

    // Menu and walkthrough.
    hl::ObjectRef Menu_Go;                 ///< game menu panel
    hl::ObjectRef KouryakuCheck_Go;        ///< walkthrough confirmation panel
    hl::ObjectRef Kouryaku_Go;             ///< walkthrough page (image element)
    hl::ObjectRef BGMON_Go, BGMOFF_Go;     ///< the music switch's faces
    hl::ObjectRef KouryakuPageButton1_Go;  ///< previous-page control, shown by the frame tick
    hl::ObjectRef KouryakuPageButton2_Go;  ///< next-page control, shown by the frame tick
    std::vector<hl::PictureRef> Kouryaku_Sp;  ///< walkthrough pages, at least 26: the list says how many
    /// The same steps in the large text size (SETTING_LARGE_TEXT); empty: Kouryaku_Sp serves both.
    std::vector<hl::PictureRef> KouryakuLarge_Sp;
    int32_t BGMOFF_In = 0;       ///< 1 while the music is switched off
    int32_t Kouryaku_In = 0;     ///< read by no operation (the unlock mark is AdmobReward's)
    int32_t KouryakuPage_In = 0; ///< index of the walkthrough page shown, into the pages in use

    // Progress flags, mirrored in the store (KEY_T1OPEN..KEY_T25OPEN, KEY_KAKURE, KEY_UE,
    // KEY_SOTO, KEY_HANDLE). t1open..t12open: lock N is open; t13open..t25open and
    // kakure_In are reserved.
    int32_t t1open = 0, t2open = 0, t3open = 0, t4open = 0, t5open = 0, t6open = 0, t7open = 0, t8open = 0,
            t9open = 0, t10open = 0, t11open = 0, t12open = 0, t13open = 0, t14open = 0, t15open = 0,
            t16open = 0, t17open = 0, t18open = 0, t19open = 0, t20open = 0, t21open = 0, t22open = 0,
            t23open = 0, t24open = 0, t25open = 0;
    int32_t kakure_In = 0;
    int32_t ue_In = 0;    ///< 1 from the first climb on (AAUe)
    int32_t soto_In = 0;  ///< 1 from the first step onto the veranda (AAABeranda)
    int32_t BGM_In = 0;   ///< read by no operation
    int32_t NoBack_In = 0;   ///< 1 while a scripted event or item action runs; shows No_Back
    int32_t NoBack2_In = 0;  ///< 1 while a frame strip runs; shows No_Back
    int32_t Back2_In = 0;    ///< read by no operation

    hl::SoundPlayer audio;  ///< the sound player of this component's own object, taken at scene start
    int32_t door = 0;       ///< 1 once the last door is unlocked; not stored
    std::string wallNo;     ///< the current view identifier
    hl::ObjectRef move;     ///< the view board
    hl::ObjectRef LeftRightBack;  ///< back and turning controls, placed and shown by the frame tick
    hl::ObjectRef conect;   ///< declared with the links; never set or read
    hl::ObjectRef conect2, conect3, conect4;  ///< "ItemManager", "ButtonPassManager", "AdmobReward"
    hl::ObjectRef Clear_fadeout, Clear_fadein;  ///< covers of the ending
    hl::ObjectRef BGM;      ///< background music: shown while the music is on
    hl::ObjectRef BGM2;     ///< set with the scene; used by no operation
    hl::ObjectRef Title_Clear, OPENURL_Gamen, Congratulation;  ///< ending screens
    hl::ObjectRef Escaped_Go;   ///< the congratulation's line on the hints used
    hl::ObjectRef DoorMove_Go;  ///< the door of the door passage (image element)
    hl::ObjectRef No_Back;      ///< covers the back control while NoBack_In or NoBack2_In is 1
    hl::ObjectRef Fade_Go, Fade2_Go;  ///< holders of the two frame strips (image elements)
    hl::ObjectRef Book1_Go;     ///< the picture book (image element)
    hl::ObjectRef PMove_Go;     ///< overlay kept parked
    hl::ObjectRef PIrori1_Go, PIrori2_Go, PIrori3_Go;  ///< hearth overlays of DANRO, MAE, CAP
    hl::ObjectRef Candle_Go;    ///< shown while ue_In is 1
    /// The last door's key drawn turned in its lock, shown while `door` is 1: the unlock is
    /// otherwise only heard, and a player with the sound off could not tell it took.
    hl::ObjectRef DoorUnlock_Go;
    hl::ObjectRef PYuki_Go;     ///< snow overlay of the upstairs views
    std::vector<hl::PictureRef> DoorMove_Sp;      ///< door pictures, 6
    std::vector<hl::PictureRef> Fade_Sp, Fade2_Sp;  ///< frame-strip pictures, 14 each
    std::vector<hl::PictureRef> Book1_Sp;         ///< book pages, 10
    hl::SoundRef unlock = nullptr, open = nullptr, get = nullptr, push1 = nullptr, push2 = nullptr,
                 lastunlock = nullptr, tetugousi_Oto = nullptr, clearsong = nullptr, book_Oto = nullptr,
                 Gi_Oto = nullptr, Kusa_Oto = nullptr, Kan_Oto = nullptr, Kami_Oto = nullptr, Ki_Oto = nullptr,
                 Zabuton_Oto = nullptr, Tana_Oto = nullptr, Hineri_Oto = nullptr, Kaidan_Oto = nullptr;
    hl::ObjectRef Handle1_Go, Handle2_Go;         ///< the two handles (image elements)
    std::vector<hl::PictureRef> Handle1_Sp, Handle2_Sp;  ///< handle positions, 8 used
    int32_t Handle_In = 0;      ///< 1 once the handle puzzle is solved
    hl::ObjectRef Tree_Go;      ///< the tree (image element)
    std::vector<hl::PictureRef> Tree_Sp;  ///< tree pictures, 4
};

// Each area registers its operations of MoveManager (defined in that area's folder).
void DescribeNavigation(hl::TypeBuilder<MoveManager>& b);   // game/navigation
void DescribeOpenings(hl::TypeBuilder<MoveManager>& b);     // game/locks
/// Whether the opening `operation` (a MoveManager operation) would stop at a further
/// condition: its code is right and it is not open yet, but something else is missing.
bool OpeningWantsMore(const MoveManager& m, std::string_view operation);  // game/locks
void DescribeFrameStrips(hl::TypeBuilder<MoveManager>& b);  // game/transitions
void DescribeSetPieces(hl::TypeBuilder<MoveManager>& b);    // game/transitions
void DescribeMenu(hl::TypeBuilder<MoveManager>& b);         // game/menu
