/*
 * Refuses to close during an install, update or removal and gives the translated reason; any other
 * value, even an unknown one, allows closing.
 */
#include "core/screens/CloseDecision.h"

#include "core/text/ManagerText.h"

namespace brindle {

CloseDecision DecideClose(BusyWork work) {
  switch (work) {
    case kBusyInstall: return {false, Tr("Tarnwick is being installed. Please wait.")};
    case kBusyUpdate: return {false, Tr("Tarnwick is being updated. Please wait.")};
    case kBusyRemoval: return {false, Tr("Tarnwick is being removed. Please wait.")};
    default: return {true, ""};
  }
}

}  // namespace brindle
