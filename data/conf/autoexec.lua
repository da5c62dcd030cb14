-- Run once when start-up has finished, before the main menu shows. Nothing to set up yet.
autoexecDone = true
