/*
 * Joins both lists of sheets into one, design sheets first.
 */
#include "tools/screenshots/Sheets.h"

QList<SheetMaker> designSheets();
QList<SheetMaker> stateSheets();

QList<SheetMaker> allSheets() { return designSheets() + stateSheets(); }
