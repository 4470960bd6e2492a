#ifndef KEORUNNABLE_H
#define KEORUNNABLE_H

// Something that can be run as one unit of work.
class KEORunnable {
public:
    virtual ~KEORunnable() {}
    virtual void Run() = 0;
};

#endif
