#ifndef FIELDSOWNER_H
#define FIELDSOWNER_H

// The money actions as the unloading of a truck sees them: while an action runs, the board's
// fields and the barn pick dropped on them are that action's. The money actions implement it.
class FieldsOwner {
public:
    virtual ~FieldsOwner() = default;

    // The money action running, MONEY_ACTION_NONE for none.
    virtual int GetCurrentActionType() const = 0;
    // The dragged pad of the barn pick was released over that field; the drop is never consumed.
    virtual bool BarnPickDropped(unsigned targetId) = 0;
    // Whether the fields belong to a running action rather than to the unloading of a truck.
    virtual bool OwnsFields() const = 0;
    // Shows exactly the fields the running action offers now.
    virtual void UpdateFields() = 0;
};

#endif
