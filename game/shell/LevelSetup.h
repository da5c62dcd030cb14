#pragma once
// What a level's script sets up before the level starts: tutorial steps, tasks, fire spread, start
// alarms, dialogue lines and the night parameters. The level scene empties the record (Reset), runs
// the level's script, whose calls fill it, and then takes what the script stored.
#include <cstdint>
#include <string>
#include <vector>

// One tutorial step.
struct TrainingNode {
  enum tKind : int {
    kOnObject = 0,   // on a level object (TrainingNodeName)
    kOnControl = 1,  // on a window control (TrainingNodeControl)
    kUnused = 2,     // an object step the tutorial does not use (TrainingNodeObject)
  };
  int m_iKind = kOnObject;
  std::string m_sWindow;  // kind 1 only
  std::string m_sTarget;  // object or control name
  std::string m_sStartCondition;
  std::string m_sDoneCondition;
  std::string m_sTextKey;
  std::string m_sFirstSide;  // letters "L", "R", "T", "B", "F" that place the hint
  std::string m_sSecondSide;
  std::uint8_t m_uFlag = 0;  // handed to the step unchanged
  float m_fValue = 0.0f;     // handed to the step unchanged
};

struct tScriptTask {
  std::string m_sName;
  int m_iCount = 0;
};

struct tGroundAlarm {
  std::string m_sName;
  int m_iValue = 1;
};

struct tTalkMessage {
  int m_iSide = 0;
  std::string m_sSpeaker;
  std::string m_sTextKey;
};

struct tFireSpread {
  std::uint8_t m_uSet = 0;  // fire spreads while set
  float m_fValue = 0.0f;
  std::uint8_t m_uFirst = 0;
  std::uint8_t m_uSecond = 0;
};

class cTrainingStep;

class cLevelSetup {
 public:
  // Before a level's script runs: the four lists emptied, the fire spread unset, the night 0, the
  // tutorial running and no tutorial step shown.
  void Reset();

  std::vector<TrainingNode> m_vTrainingNodes;
  std::vector<tScriptTask> m_vTasks;
  std::vector<tGroundAlarm> m_vGroundAlarms;
  std::vector<tTalkMessage> m_vTalkMessages;
  tFireSpread m_FireSpread;
  float m_afNight[2] = {0.0f, 0.0f};  // the level uses them only when either is not 0
  // The tutorial shares these with the level: while paused its steps stand still, and the step whose
  // text is shown locks the clicks on the level's objects.
  bool m_bTrainingPause = false;
  cTrainingStep* m_pTrainingStep = nullptr;  // owned by the level's tutorial runner
};

// The game's one level set-up record.
cLevelSetup& GetLevelSetup();
