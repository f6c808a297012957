#pragma once

// Marks the page component of a tab. Every page also has a public ReloadUI() that its host calls once the tab bar
// reports it; the host tells pages apart by their concrete class.
class IUITabContentDelegate {
 public:
  virtual ~IUITabContentDelegate() = default;
};
