/*
 * Simulates a sign-in service whose state is one current user plus a map from provider accounts to
 * user ids. A credential is turned into an account key, the key into a user id, and the result
 * goes through SetUser, which stores it and tells the listeners. The constructor reads both files
 * back directly, without raising listeners. The map has to be updated before a user object is
 * built, because the user's provider list is computed from it.
 */
#include "sdk/backend/Auth.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/io/Digest.h"
#include "engine/io/Json.h"
#include "engine/io/SecureRandom.h"
#include "sdk/backend/IdToken.h"

namespace sdk {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t UserIdLength = 28;

// 28 characters of letters and digits, the shape of the service's own user ids.
std::string NewUserId() {
  std::string id;
  // Bytes from 248 up are thrown away, so one batch of 32 may yield fewer than 28 characters; the
  // outer loop then draws another.
  while (id.size() < 28)
    for (std::uint8_t b : engine::crypto::RandomBytes(32))
      if (b < 248 && id.size() < 28) id += alphabet[b % alphabet.size()];  // 248 = 4 * 62: no bias
  return id;
}

// The same account gives the same id wherever it signs in.
std::string DerivedUserId(const std::string& account) {
  std::string id;
  // The digest has 32 bytes and the first 28 each pick one character. Changing the prefix, the
  // alphabet or the length would give a different id to every account that has no stored link.
  for (std::uint8_t b : engine::crypto::Sha256("sim-auth-account:" + account))
    if (id.size() < UserIdLength) id += alphabet[b % alphabet.size()];
  return id;
}

// A failed copy is only logged, so construction still finishes when the damaged file cannot be set
// aside.
void KeepCorruptCopy(const std::filesystem::path& file) {
  try {
    engine::File::KeepCorruptCopy(file);
  } catch (const std::exception& moveError) {
    engine::Debug::LogError(moveError.what());
  }
}

}  // namespace

SimAuth::SimAuth(std::filesystem::path userFile, std::filesystem::path accounts)
    : file(std::move(userFile)), accountsFile(std::move(accounts)) {
  Load();
  LoadAccounts();
}

engine::Task<std::shared_ptr<const AuthUser>> SimAuth::SignInAnonymouslyAsync() {
  ++anonymousSignIns;
  if (anonymousOutcome == Outcome::AuthError) throw AuthError(authErrorCode, "anonymous sign-in refused");
  if (anonymousOutcome == Outcome::OtherError) throw std::runtime_error("authentication service unreachable");
  SetUser(std::make_shared<const AuthUser>(AuthUser{NewUserId(), "", {}}));
  co_return user;
}

// The provider named in the token must match the one the caller states. The token carries the
// nonce as a SHA-256 hex text, so the raw nonce is hashed before comparing; a token with an empty
// nonce skips that step.
std::string SimAuth::AccountOf(const AuthCredential& credential) const {
  auto claims = IdTokenClaims::Decode(credential.IdToken);
  if (!claims || claims->ProviderId != credential.ProviderId) throw AuthError(InvalidCredential, "invalid credential");
  if (!claims->Nonce.empty() && engine::crypto::Sha256Hex(credential.RawNonce) != claims->Nonce)
    throw AuthError(InvalidCredential, "the nonce does not match the identity token");
  return claims->ProviderId + ":" + claims->Subject;
}

// A stored link wins over the derived id, so an account linked to an anonymous user leads back to
// that user.
std::string SimAuth::UserIdOf(const std::string& account) const {
  const std::string* linked = accounts.Find(account);
  return linked ? *linked : DerivedUserId(account);
}

std::vector<std::string> SimAuth::ProvidersOf(const std::string& userId) const {
  std::vector<std::string> providers;
  // The provider is the part of the key before the first colon: "google.com:123" gives
  // "google.com".
  for (const auto& [account, id] : accounts)
    if (id == userId) providers.push_back(account.substr(0, account.find(':')));
  return providers;
}

engine::Task<std::shared_ptr<const AuthUser>> SimAuth::SignInWithCredentialAsync(AuthCredential credential) {
  ++credentialCalls;
  std::string account = AccountOf(credential);
  if (credentialGivesNoUser) co_return nullptr;
  std::string id = UserIdOf(account);
  // The first sign-in stores the derived id as a link, and later ones find it and write nothing.
  // This comes before ProvidersOf, which would otherwise miss the new account.
  if (accounts.TryAdd(account, id)) PersistAccounts();
  // Decode cannot come back empty here, since AccountOf has already accepted the same token.
  SetUser(
      std::make_shared<const AuthUser>(AuthUser{id, IdTokenClaims::Decode(credential.IdToken)->Name, ProvidersOf(id)}));
  co_return user;
}

engine::Task<std::shared_ptr<const AuthUser>> SimAuth::LinkWithCredentialAsync(AuthCredential credential) {
  ++credentialCalls;
  if (!user) throw AuthError(NoSignedInUser, "no signed-in user");
  std::string account = AccountOf(credential);
  if (credentialGivesNoUser) co_return nullptr;
  const auto& providers = user->ProviderIds;
  // Checked before ownership, so a second account of a linked provider reports
  // ProviderAlreadyLinked even if another user owns it.
  if (std::find(providers.begin(), providers.end(), credential.ProviderId) != providers.end())
    throw AuthError(ProviderAlreadyLinked, "this provider is already linked to the user");
  // Only a stored link counts as ownership. An account that was never signed in or linked has none
  // and can be taken over by the current user.
  if (const std::string* owner = accounts.Find(account); owner && *owner != user->UserId)
    throw AuthError(CredentialAlreadyInUse, "the account belongs to another user");
  accounts.Set(account, user->UserId);
  PersistAccounts();
  // The name from the token only fills a gap, as for an anonymous user; an existing display name
  // stays.
  std::string name = user->DisplayName.empty() ? IdTokenClaims::Decode(credential.IdToken)->Name : user->DisplayName;
  // A new user object: the providers changed.
  SetUser(std::make_shared<const AuthUser>(AuthUser{user->UserId, name, ProvidersOf(user->UserId)}));
  co_return user;
}

// Bypasses tokens and the account map: no link is stored, and the user's only provider is the one
// given.
void SimAuth::SignInWithAccount(const std::string& userId, const std::string& displayName,
                                const std::string& providerId) {
  SetUser(std::make_shared<const AuthUser>(AuthUser{userId, displayName, {providerId}}));
}

void SimAuth::SignOut() { SetUser(nullptr); }

// The order matters: listeners that ask for CurrentUser must already see the new one. Persist logs
// its own failures, so a failed write does not keep the listeners from being raised.
void SimAuth::SetUser(std::shared_ptr<const AuthUser> next) {
  user = std::move(next);
  Persist();
  listeners.Raise();
}

// A missing file means signed out and is no error. The display name and providers may be absent,
// but a missing, non-text or empty user id makes the file count as corrupt.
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
    KeepCorruptCopy(file);
  }
}

void SimAuth::LoadAccounts() {
  if (accountsFile.empty()) return;
  try {
    auto text = engine::File::ReadAllText(accountsFile);
    if (!text) return;
    auto json = engine::json::Parse(*text);
    if (!json.is_object()) throw engine::json::JsonError("not a JSON object");
    for (const auto& [account, id] : json.items()) accounts.Set(account, id.get<std::string>());
  } catch (const std::exception& e) {
    engine::Debug::LogError("auth: unreadable accounts file " + accountsFile.string() + ": " + e.what());
    // A value that is not text can throw halfway through the loop, so the links read up to then
    // are dropped too.
    accounts.clear();
    KeepCorruptCopy(accountsFile);
  }
}

// On failure the links still hold in memory for the rest of the run.
void SimAuth::PersistAccounts() const {
  if (accountsFile.empty()) return;
  try {
    engine::json::Json json = engine::json::Json::object();
    for (const auto& [account, id] : accounts) json[account] = id;
    engine::File::WriteAllTextAtomic(accountsFile, engine::json::Dump(json));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("auth: cannot keep the account links: ") + e.what());
  }
}

void SimAuth::Persist() const {
  if (file.empty()) return;
  try {
    // Signed out is stored as the absence of the file, which Load reads back as no user.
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
