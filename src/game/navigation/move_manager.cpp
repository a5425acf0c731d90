/*
 * Binds MoveManager to the scene by registering its links, picture lists, numbers and sounds under
 * text names, together with what it needs around it. The bodies of its start, tick, Display and
 * All are in scene_controller.cpp. Most operations are free functions that the area functions
 * called at the end of Describe add to the same builder. Operations reach one another through the
 * registered names, so renaming one also means changing the strings that call it.
 */
#include "game/navigation/move_manager.h"

#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/menu/walkthrough_unlock.h"

// These are starting sizes, while the minimums are set in Describe. KouryakuLarge_Sp gets no slots
// because an empty list means that Kouryaku_Sp serves both text sizes.
MoveManager::MoveManager()
    : Kouryaku_Sp(40), DoorMove_Sp(6), Fade_Sp(14), Fade2_Sp(14), Book1_Sp(10), Handle1_Sp(12), Handle2_Sp(12),
      Tree_Sp(4) {}

void MoveManager::Describe(hl::TypeBuilder<MoveManager>& b) {
    using M = MoveManager;
    // Only the first entry spells out std::pair: it fixes the element type that the bare braces
    // after it convert to. One loop can therefore hold members of a single type, which is why
    // numbers and sounds have their own.
    for (auto [name, field] : {std::pair{"Menu_Go", &M::Menu_Go}, {"KouryakuCheck_Go", &M::KouryakuCheck_Go},
                               {"Kouryaku_Go", &M::Kouryaku_Go}, {"BGMON_Go", &M::BGMON_Go},
                               {"BGMOFF_Go", &M::BGMOFF_Go}, {"KouryakuPageButton1_Go", &M::KouryakuPageButton1_Go},
                               {"KouryakuPageButton2_Go", &M::KouryakuPageButton2_Go}, {"move", &M::move},
                               {"LeftRightBack", &M::LeftRightBack}, {"Clear_fadeout", &M::Clear_fadeout},
                               {"Clear_fadein", &M::Clear_fadein}, {"BGM", &M::BGM}, {"Title_Clear", &M::Title_Clear},
                               {"OPENURL_Gamen", &M::OPENURL_Gamen}, {"Congratulation", &M::Congratulation}, {"Escaped_Go", &M::Escaped_Go},
                               {"DoorMove_Go", &M::DoorMove_Go}, {"No_Back", &M::No_Back}, {"Fade_Go", &M::Fade_Go},
                               {"Fade2_Go", &M::Fade2_Go}, {"Book1_Go", &M::Book1_Go}, {"PMove_Go", &M::PMove_Go},
                               {"PIrori1_Go", &M::PIrori1_Go}, {"PIrori2_Go", &M::PIrori2_Go},
                               {"PIrori3_Go", &M::PIrori3_Go}, {"Candle_Go", &M::Candle_Go}, {"DoorUnlock_Go", &M::DoorUnlock_Go},
                               {"PYuki_Go", &M::PYuki_Go}, {"Handle1_Go", &M::Handle1_Go},
                               {"Handle2_Go", &M::Handle2_Go}, {"Tree_Go", &M::Tree_Go}})
        b.Field(name, field).Required();
    // Declared with the links but set by nobody, or used by no operation.
    b.Field("conect", &M::conect);
    b.Field("BGM2", &M::BGM2);

    // The frame tick compares the shown page with the first and last of the pages in use, so that
    // list must not be empty.
    b.Field("Kouryaku_Sp", &M::Kouryaku_Sp).AtLeast(26);
    b.Field("KouryakuLarge_Sp", &M::KouryakuLarge_Sp);
    b.Field("DoorMove_Sp", &M::DoorMove_Sp).AtLeast(6);
    // A strip's 27 steps use pictures 0 to 13 and back: step 13 shows picture 13, step 20 shows 26
    // - 20 = 6, step 26 shows 0. The index is not checked there, so 14 is the least that works.
    b.Field("Fade_Sp", &M::Fade_Sp).AtLeast(14);
    b.Field("Fade2_Sp", &M::Fade2_Sp).AtLeast(14);
    // Leafing wraps at ten pages whatever the list's length, so index 9 must exist.
    b.Field("Book1_Sp", &M::Book1_Sp).AtLeast(10);
    b.Field("Handle1_Sp", &M::Handle1_Sp).AtLeast(8);
    b.Field("Handle2_Sp", &M::Handle2_Sp).AtLeast(8);
    b.Field("Tree_Sp", &M::Tree_Sp).AtLeast(4);

    for (auto [name, field] :
         {std::pair{"BGMOFF_In", &M::BGMOFF_In}, {"Kouryaku_In", &M::Kouryaku_In},
          {"KouryakuPage_In", &M::KouryakuPage_In}, {"t1open", &M::t1open}, {"t2open", &M::t2open},
          {"t3open", &M::t3open}, {"t4open", &M::t4open}, {"t5open", &M::t5open}, {"t6open", &M::t6open},
          {"t7open", &M::t7open}, {"t8open", &M::t8open}, {"t9open", &M::t9open}, {"t10open", &M::t10open},
          {"t11open", &M::t11open}, {"t12open", &M::t12open}, {"t13open", &M::t13open}, {"t14open", &M::t14open},
          {"t15open", &M::t15open}, {"t16open", &M::t16open}, {"t17open", &M::t17open}, {"t18open", &M::t18open},
          {"t19open", &M::t19open}, {"t20open", &M::t20open}, {"t21open", &M::t21open}, {"t22open", &M::t22open},
          {"t23open", &M::t23open}, {"t24open", &M::t24open}, {"t25open", &M::t25open},
          {"kakure_In", &M::kakure_In}, {"ue_In", &M::ue_In}, {"soto_In", &M::soto_In}, {"BGM_In", &M::BGM_In},
          {"NoBack_In", &M::NoBack_In}, {"NoBack2_In", &M::NoBack2_In}, {"Back2_In", &M::Back2_In},
          {"door", &M::door}, {"Handle_In", &M::Handle_In}})
        b.Field(name, field);
    // OnStart overwrites this with kFirstView after restoring the flags.
    b.Field("wallNo", &M::wallNo);

    for (auto [name, field] : {std::pair{"unlock", &M::unlock}, {"open", &M::open}, {"push1", &M::push1},
                               {"lastunlock", &M::lastunlock}, {"tetugousi_Oto", &M::tetugousi_Oto},
                               {"book_Oto", &M::book_Oto}, {"Gi_Oto", &M::Gi_Oto}, {"Kan_Oto", &M::Kan_Oto},
                               {"Kami_Oto", &M::Kami_Oto}, {"Ki_Oto", &M::Ki_Oto}, {"Tana_Oto", &M::Tana_Oto},
                               {"Kaidan_Oto", &M::Kaidan_Oto}, {"clearsong", &M::clearsong}})
        b.Field(name, field).Required();
    // Set with the scene; played by no operation of this class.
    for (auto [name, field] : {std::pair{"get", &M::get}, {"push2", &M::push2},
                               {"Kusa_Oto", &M::Kusa_Oto}, {"Zabuton_Oto", &M::Zabuton_Oto},
                               {"Hineri_Oto", &M::Hineri_Oto}})
        b.Field(name, field);

    // The frame tick reads ItemManager and back resets ButtonPassManager's buttonNo, both without
    // a null test, so the scene has to contain them.
    b.Finds<ItemManager>().Finds<ButtonPassManager>().Finds<WalkthroughUnlock>();
    b.NeedsSoundPlayer();
    b.Op("Display", &M::Display).Op("All", &M::All);

    // OnStart's Call("TREE_1") and the strips' delayed calls find their targets by names
    // registered from here.
    DescribeNavigation(b);
    DescribeOpenings(b);
    DescribeFrameStrips(b);
    DescribeSetPieces(b);
    DescribeMenu(b);
}
