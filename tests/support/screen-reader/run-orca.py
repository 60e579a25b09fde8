#!/usr/bin/python3
# Starts Debian's Orca for a test: its settings folder and its debug log are the test's own, and
# another Orca of the same user (another test running beside this one) neither stops this one nor
# is stopped by it. Orca's own starter refuses to run beside another Orca and, asked to replace
# it, kills it; it is loaded here as a module and those two checks are left out.
#
#   run-orca.py SETTINGS_FOLDER DEBUG_LOG
import importlib.machinery
import importlib.util
import sys

settings_folder, debug_log = sys.argv[1], sys.argv[2]

loader = importlib.machinery.SourceFileLoader("orca_starter", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_starter", loader)
starter = importlib.util.module_from_spec(spec)
loader.exec_module(starter)

from orca import debug

starter.otherOrcas = lambda: []
starter.setProcessName = lambda name: None
# What Orca says and what it was told, line by line as it happens; not every detail of its
# reasoning, which would slow it down.
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_log, "w", buffering=1)

sys.argv = [sys.argv[0], "--user-prefs", settings_folder]
sys.exit(starter.main())
