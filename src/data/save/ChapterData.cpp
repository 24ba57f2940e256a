/*
 * Keeps one record per chapter in descending order of id. Readers go through Find and fall back to
 * false or 0 without creating anything, while writers go through Insert, which makes the record on
 * demand.
 */
#include "data/save/ChapterData.h"

#include "core/util/Find.h"
#include "core/util/Saturate.h"

namespace Ombrisel2 {

const ChapterData* ChapterDataList::Find(int chapterId) const {
    return FindBy(chapterDataList, &ChapterData::chapterId, chapterId);
}

ChapterData& ChapterDataList::Insert(int chapterId) {
    if (ChapterData* found = FindBy(chapterDataList, &ChapterData::chapterId, chapterId)) return *found;
    // The new record goes before the first smaller id, or at the end if there is none: 4 put into
    // 5, 3 gives 5, 4, 3.
    const auto earlier = std::ranges::find_if(
        chapterDataList, [&](const ChapterData& chapter) { return chapter.chapterId < chapterId; });
    return *chapterDataList.insert(earlier, {.chapterId = chapterId});
}

bool ChapterDataList::IsNew(int chapterId) const {
    const ChapterData* chapter = Find(chapterId);
    return chapter && chapter->isNew;
}

int ChapterDataList::GetCrownCount(int chapterId) const {
    const ChapterData* chapter = Find(chapterId);
    return chapter ? chapter->crownCount : 0;
}

void ChapterDataList::AddCrownCount(int chapterId, int count) {
    ChapterData& chapter = Insert(chapterId);
    chapter.crownCount = SaturatingAdd(chapter.crownCount, count);
}

bool ChapterDataList::isDispStartChapter(int chapterId) const {
    const ChapterData* chapter = Find(chapterId);
    return chapter && chapter->isDispStartChapter;
}

}  // namespace Ombrisel2
