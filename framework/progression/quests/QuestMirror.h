// Keeps the player's quests and the "QuestGroups" field of the cloud document in step.
#pragma once

#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "framework/progression/quests/Quest.h"

namespace zelto {

class UserQuest;

class QuestMirror : public Object {
public:
    explicit QuestMirror(UserQuest& quests) : quests(quests) {}

    // From here on, each change is queued while the mirror is on.
    void Listen();
    void WriteAll(remotedata::FirestoreUserData& document) const;
    // The cloud wins, except where a change of ours is still on its way there.
    void Merge(remotedata::FirestoreUserData& document);

private:
    using Record = remotedata::RemoteQuestGroup;

    void CreateRemoteQuestGroup(const QuestGroup& group) const;
    void OnGroupUpdated(const QuestGroup& group) const;
    void OnGroupActiveNewQuest(const QuestGroup& group, const QuestList& newQuests) const;
    void OnQuestRemoved(const Quest& quest) const;
    void OnQuestUpdated(const QuestList& updated) const;

    Record RecordOf(const QuestGroup& group) const;
    // Null until the document has arrived.
    Record* StoredRecord(int groupId) const;
    // Brings the document's record up to date. False when no part of the group is to be queued.
    bool UpdateRecord(const QuestGroup& group) const;

    void MergeState(QuestGroup& group, const Record& record) const;
    void MergeQuests(const QuestGroup& group, const Record& record);
    std::vector<int> MissingFollowUps() const;

    UserQuest& quests;
};

} // namespace zelto
