-- The shop's items are built into the game; this file is run after them for changes. None yet.
shopItemsChanged = false
