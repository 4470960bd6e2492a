#include "tutorial/TutorialBase.h"

#include "tutorial/TutorialCondition.h"

TutorialBase::TutorialBase(TUTORIAL_TYPE_ID typeId, std::string stepName) : id(typeId), name(std::move(stepName)) {}

TutorialBase::~TutorialBase() { ClearTutorialConditions(); }

void TutorialBase::Update() {}

void TutorialBase::Draw(KEOGraphics*) {}

void TutorialBase::OnConditionFulfilled(TutorialCondition*) {}

void TutorialBase::AddTutorialCondition(TutorialCondition* condition) {
    if (condition) conditions.push_back(condition);
}

bool TutorialBase::ConditionHappened(const TutorialCondition* reported) {
    if (!conditions.empty() && conditions.front()->CheckCondition(reported)) {
        // Off the list before the reaction runs, so a reaction that clears or refills the list
        // cannot delete it twice; it lives until the reaction returns.
        TutorialCondition* met = conditions.front();
        conditions.pop_front();
        OnConditionFulfilled(met);
        delete met;
    }
    if (conditions.empty()) OnConditionsFulfilled();
    return conditions.empty();
}

void TutorialBase::ClearTutorialConditions() {
    for (TutorialCondition* condition : conditions) delete condition;
    conditions.clear();
}
