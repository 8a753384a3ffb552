// The event names of the running game.
#include "core/eventnames.h"

namespace kova {

TEventNames EventNames;

}  // namespace kova
