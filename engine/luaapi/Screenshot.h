#pragma once
// Screenshots: the window's last presented picture written as a PNG file to the Desktop folder of
// the user's profile folder, named by the game's title and the local time.
#include <ctime>
#include <string>

namespace qel {

// "{UserPath}/Desktop/<title> <year>-<month>-<day> <hh>.<mm>.<ss>.png" at that local time (year,
// month and day without leading zeros).
std::string GetScreenshotFileName(const std::string& sTitle, const std::tm& time);

// Captures the picture and writes it under that name, creating the folder when missing. False, with
// a warning under "SCR", when there is no picture or the file cannot be written.
bool SaveScreenshot(const std::string& sFileName);

// The file name for the title text "GameTitleGM" at the current local time.
std::string GetScreenshotFileNameNow();

}  // namespace qel
