// A key event of Qt's as play knows keys, for every window whose keys the key table names.
#pragma once

#include "play/keytable.h"

class QKeyEvent;

namespace kova {

// The keypad's keys count as the main ones.
TKeyPress PlayKeyOf(const QKeyEvent& event);

}  // namespace kova
