#pragma once

// Outcome handed to a purchase's completion callback.
enum class IAPOperationStatus { Success = 0, Fail = 1 };

// Where a granted pack came from.
enum class ResourceEarnSourceType { Shop = 10, GiftCode = 100 };
