/*
 * Gathers splash steps between Open and Take, which hands them over and closes the record again.
 */
#include "game/scene/frontend/SplashSteps.h"

#include <iterator>

#include "engine/render/Texture.h"

void cSplashSteps::Open(const void* pSplash) {
  m_Nodes.clear();
  m_pSplash = pSplash;
}

std::vector<SplashNode> cSplashSteps::Take() {
  // The steps are moved out, so pointers that AddNode gave are no longer found from here on.
  std::vector<SplashNode> vNodes(std::make_move_iterator(m_Nodes.begin()),
                                 std::make_move_iterator(m_Nodes.end()));
  m_Nodes.clear();
  m_pSplash = nullptr;
  return vNodes;
}

SplashNode* cSplashSteps::AddNode(float fTime) {
  SplashNode& node = m_Nodes.emplace_back();
  node.m_fTime = fTime;
  return &node;
}

// Compares addresses without reading through the pointer, so an unknown one just gives null.
SplashNode* cSplashSteps::FindNode(const void* pNode) {
  for (SplashNode& node : m_Nodes)
    if (&node == pNode) return &node;
  return nullptr;
}

cSplashSteps& GetSplashSteps() {
  static cSplashSteps s_Steps;
  return s_Steps;
}
