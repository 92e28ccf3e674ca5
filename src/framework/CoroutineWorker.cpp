#include "framework/CoroutineWorker.h"

#include "engine/core/Global.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "framework/CoroutineController.h"

namespace Orvanta {

using namespace Engine;

namespace {

struct LiveWorker {
    Ref<CoroutineWorker> Worker;
};

} // namespace

CoroutineWorker& CoroutineWorker::Instance() {
    Ref<CoroutineWorker>& worker = Global<LiveWorker>().Worker;
    if (!worker)
        worker = &Scene::Create("_CoroutineWorker").Add<CoroutineWorker>();
    return *worker;
}

void CoroutineWorker::Run(Routine routine) {
    if (!Runtime::IsEnding())
        Instance().StartRoutine(std::move(routine));
}

void CoroutineWorker::OnCreate() {
    CoroutineController::CoroutineStarted.Subscribe(this, &CoroutineWorker::OnCoroutineStarted);
    CoroutineController::CoroutineFinished.Subscribe(this, &CoroutineWorker::OnCoroutineFinished);
}

void CoroutineWorker::OnCoroutineStarted(OrvCoroutine& coroutine) {
    ActiveCoroutines.push_back(coroutine.Key());
}

void CoroutineWorker::OnCoroutineFinished(OrvCoroutine& coroutine, bool /*stopped*/) {
    std::erase(ActiveCoroutines, coroutine.Key());
}

} // namespace Orvanta
