#pragma once

// The four toast templates ("toast_reward", "toast_text", "toast_wave", "toast_quest"): a label, and for the
// reward and quest kinds an icon and an amount label. Registered with the content store unless a template of that
// key is registered already (a screen may bring its own look).
struct ToastTemplates {
  static void RegisterMissing();
};
