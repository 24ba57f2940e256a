#pragma once

#include <list>

namespace Ombrisel2 {

/// The player's progress in one chapter.
struct ChapterData {
    int chapterId = 0;
    int crownCount = 0;
    bool isNew = false;
    /// Whether its start window has been shown.
    bool isDispStartChapter = false;
};

/// The chapters' records, the latest chapter first. A chapter without one reads as blank.
struct ChapterDataList {
    std::list<ChapterData> chapterDataList;

    const ChapterData* Find(int chapterId) const;
    /// The chapter's record, made when it is missing.
    ChapterData& Insert(int chapterId);

    bool IsNew(int chapterId) const;
    void SetNew(int chapterId, bool isNew) { Insert(chapterId).isNew = isNew; }
    int GetCrownCount(int chapterId) const;
    void AddCrownCount(int chapterId, int count);
    bool isDispStartChapter(int chapterId) const;
    void SetDispStartChapter(int chapterId, bool shown) { Insert(chapterId).isDispStartChapter = shown; }
};

}  // namespace Ombrisel2
