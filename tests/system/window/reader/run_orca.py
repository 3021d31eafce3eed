# Starts the screen reader Orca in this session as its own launcher does, but leaves every other
# Orca alone: the launcher refuses to start beside another Orca of the same user, or with
# --replace kills them all, those of other sessions (other tests, a desktop's own) included. This
# one does not name itself "orca", so no launcher finds it either.
#   run_orca.py PREFERENCES_FOLDER DEBUG_FILE
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w")

from orca import orca  # noqa: E402 (after the debug file, as the launcher does)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
