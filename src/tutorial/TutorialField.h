// The forced tutorial's field: objects that appear, burn and vanish on an object clock, and
// marches that come and go on a march clock, all written into the field holders so that the
// field view draws them as it draws a server reply.
//
//   tutorial::FieldObjectClock clock(step);  // the step's rows, time 0
//   if (clock.Tick()) redraw();              // every frame, then
//   clock.Advance(frameSeconds);             // unless the tutorial clock is paused
//
// Nothing here talks to the server. The clocks keep copies of their rows, so a table reload
// in between leaves them whole. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/groups/TutorialTable.h"

namespace tutorial {

void AddFieldObject(const nDataTables::cForcedTutorial_Field_ObjPlace& row);
void RemoveFieldObject(const nDataTables::cForcedTutorial_Field_ObjPlace& row);
// Adds the march of the row; a gathering march without an arrival second gets its own from
// its cargo, written back into the row.
void AddMarchObject(nDataTables::cForcedTutorial_Field_March& row,
                    const std::vector<nDataTables::cForcedTutorial_Field_ObjPlace>& objects);
void RemoveMarchObject(const nDataTables::cForcedTutorial_Field_March& row);
// Scene 0 of a step starts without marches; later scenes keep theirs.
void InitMarchData(int sceneIdx);
// The step's field: a new empty viewport, and the own town's cell as the field's centre.
void InstallForcedField(int step);
// The cell of the first level-1 monster, or of the first level-1 wood tile, in the viewport.
std::optional<std::vector<int32_t>> FirstLevelOneTarget(bool monster);

class FieldObjectClock {
 public:
  explicit FieldObjectClock(int step);
  // Places, burns and removes what is due at the current time; true when a list changed.
  bool Tick();
  void Advance(double seconds) { time_ += seconds; }
  double Time() const { return time_; }

 private:
  using Row = nDataTables::cForcedTutorial_Field_ObjPlace;
  std::vector<Row> pending_, life_, fire_;
  double time_ = 0;
};

class TutoMarchClock {
 public:
  // Empties the own and the field's single-march lists and takes the scene's rows.
  TutoMarchClock(int stepIDX, int sceneNum);
  bool Tick();
  void Advance(double seconds) { time_ += seconds; }
  double Time() const { return time_; }
  int Step() const { return step_; }

 private:
  using Row = nDataTables::cForcedTutorial_Field_March;
  std::vector<Row> pending_, live_;
  std::vector<nDataTables::cForcedTutorial_Field_ObjPlace> objects_;
  double time_ = 0;
  int step_ = 0;
};

}  // namespace tutorial
