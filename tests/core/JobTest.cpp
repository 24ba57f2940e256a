/*
 * Pins down in which frame JobManager starts a job, hands over to a nested one and lets a finished
 * one go. The routines write down the frame number at each of their steps, and the tests compare
 * these numbers exactly. Code that chains jobs or waits for a key to be free depends on these
 * delays.
 */
#include "core/job/JobManager.h"
#include "core/job/JobMethod.h"
#include "engine/base/Time.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;
using Jobs = StageTest;
using Frames = std::vector<int64_t>;

Routine Note(Frames& frames) {
    frames.push_back(Time::Frame());
    co_return;
}

Routine NoteAround(Frames& frames, Routine nested) {
    frames.push_back(Time::Frame());
    // The nested routine runs to its end before this one goes on, so the second note shows what
    // the hand-over cost.
    co_yield SubJob{std::move(nested)};
    frames.push_back(Time::Frame());
}

Routine AddFromAJob(Frames& frames) {
    JobManager::instance()->Add(Note(frames));
    // The job removes itself while it is running. It still gets as far as its yield, but must not
    // be resumed after it.
    JobManager::instance()->Remove("self");
    co_yield NextFrame;
    ADD_FAILURE() << "a removed job took a step";
}

TEST_F(Jobs, EachHandOverCostsAFrame) {
    Frames frames, empty;
    JobManager::instance()->Add(NoteAround(frames, Note(frames)));
    JobManager::instance()->Add(NoteAround(empty, Routine()));
    pilot.Step(5);
    // The outer job starts in frame 2, the nested one runs in 3 and the outer one resumes in 4.
    // The empty routine has no step to take, so its outer job resumes in 3.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4));
    EXPECT_THAT(empty, ElementsAre(2, 3)) << "a job without steps is a pause of one frame";
}

TEST_F(Jobs, AJobAddedByAJobBeginsInTheNextFrame) {
    Frames frames;
    JobManager::instance()->Add(AddFromAJob(frames), "self");
    pilot.Step(3);
    EXPECT_THAT(frames, ElementsAre(3));
}

TEST_F(Jobs, AnEndedJobStillCountsInItsLastFrame) {
    JobManager& jobs = *JobManager::instance();
    jobs.Add(JobMethod::WaitTime(0), JobMethod::loadKey);
    jobs.Add(Routine(), JobMethod::loadKey);
    jobs.Add(JobMethod::LoadWait(), "waiting");
    std::vector<std::pair<int, bool>> seen;
    // Each row is read before its step. One of the two load jobs has gone after the first step and
    // both after the second; "waiting" is still listed then and goes with the third.
    for (int frame = 0; frame < 4; ++frame, pilot.Step()) {
        seen.emplace_back(jobs.JobCount(JobMethod::loadKey), jobs.IsJob("waiting"));
    }
    EXPECT_THAT(seen,
                ElementsAre(std::pair(2, true), std::pair(1, true), std::pair(0, true), std::pair(0, false)));
}

}  // namespace
}  // namespace Ombrisel2
