#pragma once
#include <map>
#include <optional>
#include <string>

// How the host's simulated outside services answer.
struct SdkOptions {
  bool adsReady = true;      // rewarded ads fill
  bool storeReady = true;    // the store initialises
  bool signInFails = false;  // a new anonymous sign-in is refused (a user kept on the device still signs in)
  // How a purchase is answered: on the store's purchase sheet by the player, or at once. None: the sub-command's
  // default (play and autoplay show the sheet, the others buy).
  enum class StoreAnswer { Sheet, Buy, Cancel, Fail, Defer };
  std::optional<StoreAnswer> storeAnswer;

  // A sub-command whose player answers the sheet shows it unless the command line answers at once.
  void SheetUnlessAnswered() {
    if (!storeAnswer) storeAnswer = StoreAnswer::Sheet;
  }
};

// The answers at once by their command-line names.
inline const std::map<std::string, SdkOptions::StoreAnswer>& StoreAnswerNames() {
  using Answer = SdkOptions::StoreAnswer;
  static const std::map<std::string, Answer> names{
      {"buy", Answer::Buy}, {"cancel", Answer::Cancel}, {"fail", Answer::Fail}, {"defer", Answer::Defer}};
  return names;
}
