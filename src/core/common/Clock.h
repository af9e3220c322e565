#pragma once

#include "common/DateTime.h"

namespace kelvora {

// Every "today" and "now" of the rules comes from here, so tests can fix the moment.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    DateTime Today() const { return DateOnly(Now()); }
};

// The computer's local time.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

// A moment set by hand; tests move it with Set.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

private:
    DateTime now_;
};

}  // namespace kelvora
