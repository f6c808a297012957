#pragma once
#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/device/Listeners.h"

namespace sdk {

// A message the backend's push service delivered to the device.
struct PushMessage {
  std::string MessageId;
  engine::OrderedMap<std::string, std::string> Data;
};

// The backend's push messaging: a listener for received messages and one for new registration tokens.
class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;
  virtual engine::ListenerId AddMessageReceivedListener(std::function<void(const PushMessage&)> listener) = 0;
  virtual void RemoveMessageReceivedListener(engine::ListenerId id) = 0;
  virtual engine::ListenerId AddTokenReceivedListener(std::function<void(const std::string&)> listener) = 0;
  virtual void RemoveTokenReceivedListener(engine::ListenerId id) = 0;
};

// Nothing arrives on its own; a test raises messages and tokens.
class SimPushMessaging : public IPushMessaging {
 public:
  engine::ListenerId AddMessageReceivedListener(std::function<void(const PushMessage&)> fn) override {
    return messageListeners.Add(std::move(fn));
  }
  void RemoveMessageReceivedListener(engine::ListenerId id) override { messageListeners.Remove(id); }
  engine::ListenerId AddTokenReceivedListener(std::function<void(const std::string&)> fn) override {
    return tokenListeners.Add(std::move(fn));
  }
  void RemoveTokenReceivedListener(engine::ListenerId id) override { tokenListeners.Remove(id); }

  void RaiseMessage(const PushMessage& message) { messageListeners.Raise(message); }
  void RaiseToken(const std::string& token) { tokenListeners.Raise(token); }
  std::size_t MessageListenerCount() const { return messageListeners.Count(); }
  std::size_t TokenListenerCount() const { return tokenListeners.Count(); }

 private:
  engine::ListenerList<const PushMessage&> messageListeners;
  engine::ListenerList<const std::string&> tokenListeners;
};

}  // namespace sdk
