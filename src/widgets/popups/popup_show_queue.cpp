/*
 * Runs the steps as a chain: each one is handed `ExecuteQueue` as its callback, so the next starts
 * when it calls back.
 */
#include "widgets/popups/popup_show_queue.h"

#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

PopupShowQueue::PopupShowQueue(std::vector<Step> actionsQueue, Callback<> onComplete)
    : ActionsQueue(std::move(actionsQueue)), OnComplete(std::move(onComplete)) {}

void PopupShowQueue::EnqueuePopup(std::string sceneName, std::any sceneData) {
  ActionsQueue.emplace_back([name = std::move(sceneName), data = std::move(sceneData)](Callback<> next) {
    Manager::Add(name, data, nullptr, std::move(next));
  });
}

void PopupShowQueue::ExecuteQueue() {
  if (ActionsQueue.empty()) return OnComplete();
  // Taken out of the queue before it runs, because a step may enqueue more or call back at once,
  // and both change the vector.
  const Step step = std::move(ActionsQueue.front());
  ActionsQueue.erase(ActionsQueue.begin());
  step({this, &PopupShowQueue::ExecuteQueue});
}

}  // namespace shelfwise
