-- The settings of the objects level (objects_level.txt): buildings may stand up to level 2.
BuildMaxUp = 2
