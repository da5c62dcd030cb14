#pragma once
// Deferred load tasks of the loading scene: a texture, a sample, a tracker music or a stream, named
// by the file's name without extension. The loading scene makes them from the loading lists' requests
// and runs each task's Load once, as many a frame as fit in its budget.
#include <memory>
#include <string>

#include "engine/util/Path.h"
#include "game/scene/frontend/LoadingLists.h"

namespace qel {
class cPendingSample;
}

inline constexpr int kDefaultPlaybacks = 1;  // simultaneous playbacks of a sample unless set

class cLoadData {
 public:
  explicit cLoadData(const qel::cPath& path) : m_Path(path) {}
  virtual ~cLoadData() = default;
  cLoadData(const cLoadData&) = delete;
  cLoadData& operator=(const cLoadData&) = delete;

  virtual void Load() {}
  // Starts, for a task a few places ahead in the queue, what may run beside the main thread until
  // its Load; a task may be prepared more than once, or never.
  virtual void Prepare() {}
  // The texture's lazy flag (1: read the file at first use) or the sample's playbacks.
  virtual void SetParam(int iParam) { m_iParam = iParam; }

  const qel::cPath& GetPath() const { return m_Path; }
  const std::string& GetName() const { return m_Path.GetName(); }
  int GetParam() const { return m_iParam; }

 protected:
  qel::cPath m_Path;
  int m_iParam = 0;
};

// Registers the picture unless a texture of its name exists (then no file is touched).
class cLoadTexture : public cLoadData {
 public:
  cLoadTexture(const qel::cPath& path, bool bLazy) : cLoadData(path) { m_iParam = bLazy ? 1 : 0; }
  void Load() override;
};

// Adds a sample buffer of the file; the same name twice gives two buffers. Prepared, the file is
// read and decoded on a worker thread before the load adds it.
class cLoadSound : public cLoadData {
 public:
  cLoadSound(const qel::cPath& path, int iPlaybacks);
  ~cLoadSound() override;
  void Load() override;
  void Prepare() override;

 private:
  std::unique_ptr<qel::cPendingSample> m_pPending;
};

// A music object on the tracker buffer of the name, reading the file when no such buffer exists.
class cLoadMusic : public cLoadData {
 public:
  using cLoadData::cLoadData;
  void Load() override;
  void SetParam(int) override {}
};

// A music object on the stream buffer of the name, reading the file when no such buffer exists.
class cLoadStream : public cLoadData {
 public:
  using cLoadData::cLoadData;
  void Load() override;
  void SetParam(int) override {}
};

// The item taken from the queue and not loaded yet, or null.
extern cLoadData* g_pCurrentLoadData;

// The task a request of the loading lists asks for.
std::unique_ptr<cLoadData> MakeLoadData(const tLoadRequest& request);
