#include "framework/OrvCoroutine.h"

#include "engine/scene/Runtime.h"
#include "framework/CoroutineWorker.h"

namespace Orvanta {

using namespace Engine;

/// An exception in a nested routine never passes through `Run`: all that it sees is the end of its own frame.
class OrvCoroutine::FailureWatch {
public:
    explicit FailureWatch(OrvCoroutine& coroutine) : _coroutine(&coroutine) {}
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

    ~FailureWatch() {
        if (!_coroutine || Runtime::IsEnding())
            return;
        _coroutine->_running = false;
        _coroutine->Failed.Raise(*_coroutine);
    }

    void Dismiss() { _coroutine = nullptr; }

private:
    OrvCoroutine* _coroutine;
};

OrvCoroutine::OrvCoroutine(std::string key, Routine routine, Callback callback)
    : _key(std::move(key)), _routine(std::move(routine)), _callback(std::move(callback)) {}

void OrvCoroutine::Start() {
    _running = true;
    CoroutineWorker::Run(Run(shared_from_this()));
}

void OrvCoroutine::Stop() {
    _stopped = true;
    _running = false;
}

Routine OrvCoroutine::Run(std::shared_ptr<OrvCoroutine> self) {
    FailureWatch watch(*self);
    co_await NextFrame();
    while (self->_running && self->_routine.Advance()) {
        const Wait wait = self->NextWait();
        co_await wait;
    }
    self->_running = false;
    if (self->_callback)
        self->_callback(self->_stopped);
    self->Finished.Raise(*self, self->_stopped);
    watch.Dismiss();
}

Wait OrvCoroutine::NextWait() const {
    Wait wait = _routine.CurrentWait();
    // An owner stops its routine as it goes away, so the condition must not be asked after that.
    if (wait.Kind == Wait::Kinds::Condition)
        wait.Condition = [this] { return !_running || _routine.CurrentWait().Condition(); };
    return wait;
}

} // namespace Orvanta
