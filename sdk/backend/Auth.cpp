#include "sdk/backend/Auth.h"

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/io/Json.h"
#include "engine/io/SecureRandom.h"

namespace sdk {
namespace {

// 28 characters of letters and digits, the shape of the service's own user ids.
std::string NewUserId() {
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string id;
  while (id.size() < 28)
    for (std::uint8_t b : engine::crypto::RandomBytes(32))
      if (b < 248 && id.size() < 28) id += alphabet[b % alphabet.size()];  // 248 = 4 * 62: no bias
  return id;
}

}  // namespace

SimAuth::SimAuth(std::filesystem::path userFile) : file(std::move(userFile)) { Load(); }

engine::Task<std::shared_ptr<const AuthUser>> SimAuth::SignInAnonymouslyAsync() {
  ++anonymousSignIns;
  if (anonymousOutcome == Outcome::AuthError) throw AuthError(authErrorCode, "anonymous sign-in refused");
  if (anonymousOutcome == Outcome::OtherError) throw std::runtime_error("authentication service unreachable");
  SetUser(std::make_shared<const AuthUser>(AuthUser{NewUserId(), "", {}}));
  co_return user;
}

void SimAuth::SignInWithAccount(const std::string& userId, const std::string& displayName,
                                const std::string& providerId) {
  SetUser(std::make_shared<const AuthUser>(AuthUser{userId, displayName, {providerId}}));
}

void SimAuth::SignOut() { SetUser(nullptr); }

void SimAuth::SetUser(std::shared_ptr<const AuthUser> next) {
  user = std::move(next);
  Persist();
  listeners.Raise();
}

void SimAuth::Load() {
  if (file.empty()) return;
  try {
    auto text = engine::File::ReadAllText(file);
    if (!text) return;
    auto json = engine::json::Parse(*text);
    if (!json.is_object() || !json.contains("userId") || !json["userId"].is_string())
      throw engine::json::JsonError("no user id");
    AuthUser loaded{json["userId"].get<std::string>(), json.value("displayName", ""),
                    json.value("providerIds", std::vector<std::string>{})};
    if (loaded.UserId.empty()) throw engine::json::JsonError("empty user id");
    user = std::make_shared<const AuthUser>(std::move(loaded));
  } catch (const std::exception& e) {
    engine::Debug::LogError("auth: unreadable user file " + file.string() + ": " + e.what());
    try {
      engine::File::KeepCorruptCopy(file);
    } catch (const std::exception& moveError) {
      engine::Debug::LogError(moveError.what());
    }
  }
}

void SimAuth::Persist() const {
  if (file.empty()) return;
  try {
    if (!user) {
      std::filesystem::remove(file);
      return;
    }
    engine::json::Json json = {
        {"userId", user->UserId}, {"displayName", user->DisplayName}, {"providerIds", user->ProviderIds}};
    engine::File::WriteAllTextAtomic(file, engine::json::Dump(json));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("auth: cannot keep the signed-in user: ") + e.what());
  }
}

}  // namespace sdk
