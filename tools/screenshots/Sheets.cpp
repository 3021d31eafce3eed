#include "tools/screenshots/Sheets.h"

QList<SheetMaker> designSheets();

QList<SheetMaker> allSheets() { return designSheets(); }
