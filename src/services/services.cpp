/*
 * Runs the start-up calls in order; the last one needs the settings asset and fails without it.
 */
#include "services/services.h"

#include "services/aw_sdk.h"
#include "services/iap_message.h"
#include "services/notification_sender.h"
#include "services/sdk_config.h"
#include "util/aes.h"

namespace game {

void startServices() {
    awSdk::Init();
    IAPMessage::Init();
    NotificationSender::OnLoadMethod();
    AES::setAESKey(SDKConfig::Instance().serverKey);
}

}  // namespace game
