// The offscreen platform has no window manager and says so, once for every window a program
// raises, sizes or grabs for. Those notes say nothing about the program under test.
#pragma once

// On the offscreen platform, drops those notes; every other message goes on as before. Call
// once the application object exists.
void quietOffscreenWindowNotes();
