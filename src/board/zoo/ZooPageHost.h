#ifndef ZOOPAGEHOST_H
#define ZOOPAGEHOST_H

// What a zoo page asks of the board before its barn button opens the barn.
class ZooPageHost {
public:
    virtual ~ZooPageHost() = default;

    // The owner's turn with nothing chosen yet and the pages at rest.
    virtual bool IsBarnOpenable() const = 0;
};

#endif
