#pragma once
// ButtonPassManager: every puzzle lock of the game scene and the result code they share.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

class ButtonPassManager : public hl::Component {
public:
    static constexpr const char* kTypeName = "ButtonPassManager";
    static void Describe(hl::TypeBuilder<ButtonPassManager>& b);

    int32_t buttonNo = 0;  ///< the result code shared by all locks; read and cleared by MoveManager
};
