// The texts of removing the plug-in from one Illustrator or from the whole computer.
#include "core/screens/MainWindowPlan.h"
#include "core/screens/RemoveAllView.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

std::string TWManagerCore::removeFromMacLabel() { return TWText(brindle::RemoveFromComputerLabel(false)); }

std::string TWManagerCore::removeOneQuestionForIllustrator(const std::string& illustrator) {
  return TWText(brindle::RemoveOneQuestion(illustrator));
}

std::string TWManagerCore::removedRowNote() { return TWText(brindle::RemovedRowNote()); }

std::string TWManagerCore::removePasswordPromptReason() { return TWText(brindle::RemovePasswordPromptReason()); }

std::string TWManagerCore::removePasswordCancelledLine() { return TWText(brindle::RemovePasswordCancelledLine()); }

std::string TWManagerCore::removeEverythingCaption() { return TWText(brindle::RemoveEverythingCaption()); }
