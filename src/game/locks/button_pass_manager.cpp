#include "game/locks/button_pass_manager.h"

// The shared result code; the locks work completes the class.
void ButtonPassManager::Describe(hl::TypeBuilder<ButtonPassManager>& b) { b.Field("buttonNo", &ButtonPassManager::buttonNo); }
