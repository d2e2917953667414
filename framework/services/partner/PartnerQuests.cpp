/*
 * Ties the members of the partner's quest records to the field names used in its JSON, one
 * Describe for each record. Records nest: a list response describes its data, which describes its
 * items and paging, and each item in turn describes its condition and action progress. No field is
 * declared required. The quoted names belong to the service, so a member can be renamed freely but
 * its text can't.
 */
#include "framework/services/partner/PartnerQuests.h"

#include "engine/content/Fields.h"

namespace pocket_offer {

void QuestCondition::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("target", target);
    f.Optional("unit", unit);
    f.Optional("description", description);
}

void QuestAction::Describe(Fields& f) {
    f.Optional("typeId", typeId);
    f.Optional("intentUrl", intentUrl);
    f.Optional("credentialType", credentialType);
}

void Quest::Describe(Fields& f) {
    // The service's name has a leading underscore and the member's doesn't, here and in
    // QuestUserTracking.
    f.Optional("_id", id);
    f.Optional("name", name);
    f.Optional("description", description);
    f.Optional("gameId", gameId);
    f.Optional("campaignId", campaignId);
    f.Optional("questType", questType);
    // Conditions and actions are lists of records with a Describe of their own, so a new field in
    // one of them is added there and not here.
    f.Optional("conditions", conditions);
    f.Optional("actions", actions);
    f.Optional("lifecycleStatus", lifecycleStatus);
}

void ConditionProgress::Describe(Fields& f) {
    f.Optional("conditionKey", conditionKey);
    f.Optional("currentValue", currentValue);
    f.Optional("targetValue", targetValue);
    f.Optional("completed", completed);
    f.Optional("completedAt", completedAt);
}

void ActionProgress::Describe(Fields& f) {
    f.Optional("actionTypeId", actionTypeId);
    f.Optional("completed", completed);
    f.Optional("completedAt", completedAt);
}

// One player's state in one quest: the ids say whose and which, and the two progress lists hold
// the detail.
void QuestUserTracking::Describe(Fields& f) {
    f.Optional("_id", id);
    f.Optional("userId", userId);
    f.Optional("gameId", gameId);
    f.Optional("campaignId", campaignId);
    f.Optional("questId", questId);
    f.Optional("status", status);
    f.Optional("verified", verified);
    f.Optional("conditionProgress", conditionProgress);
    f.Optional("actionProgress", actionProgress);
    f.Optional("createdAt", createdAt);
    f.Optional("updatedAt", updatedAt);
}

void QuestMeta::Describe(Fields& f) {
    f.Optional("total", total);
    f.Optional("page", page);
    f.Optional("limit", limit);
    f.Optional("totalPages", totalPages);
}

void QuestUserTrackingListData::Describe(Fields& f) {
    f.Optional("items", items);
    f.Optional("meta", meta);
}

// The outer envelope. The items sit two levels down, at data.items, beside data.meta.
void QuestUserTrackingListResponse::Describe(Fields& f) {
    f.Optional("code", code);
    f.Optional("data", data);
    f.Optional("message", message);
}

// Described in the same way as the replies, though this record is a request.
void UpdateQuestProgressRequest::Describe(Fields& f) {
    f.Optional("questId", questId);
    f.Optional("conditionKey", conditionKey);
    f.Optional("value", value);
}

void UpdateQuestProgressResponse::Describe(Fields& f) {
    f.Optional("code", code);
    f.Optional("data", data);
    f.Optional("message", message);
}

// Takes the payload as text only; nothing is deciphered at this step.
void EncryptedQuestData::Describe(Fields& f) {
    f.Optional("data", data);
}

} // namespace pocket_offer
