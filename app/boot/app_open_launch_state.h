#pragma once
namespace boot {
// Purchases, audio ads, consent and app-open ads back to their launch values.
void resetAppOpenAndPurchaseState();
}  // namespace boot
