#pragma once

// Makes the engine and the shared tiers visible throughout the game's own namespace, so that a scene can say
// `DialogHandler` rather than spell out where it lives. The scenes' namespaces stay closed.

#include <fmt/format.h>

#include "engine/engine.h"

// clang-format off
namespace KELMO_APP {

namespace Common::Adjust {}
namespace Common::Admob {}
namespace Common::AdvertisementConsent {}
namespace Common::CPK {}
namespace Common::Constant {}
namespace Common::CriWare {}
namespace Common::Dialog::Base {}
namespace Common::Dialog::GetPrize {}
namespace Common::Dialog::SystemText {}
namespace Common::Error {}
namespace Common::ScreenRotation {}
namespace Common::Utility::Extension {}
namespace Common::Utility::Generator {}
namespace Common::Utility::Log {}
namespace Common::Utility::ReactiveExtensions {}
namespace Common::Utility::Singleton {}
namespace Common::Utility::Timer {}
namespace Common::Utility::WebView {}
namespace Contents::Cipher {}
namespace Contents::Device {}
namespace Contents::User {}
namespace Contents::User::SaveMelodyAttributes {}
namespace Environment {}
namespace Environment::Cache {}
namespace Firebase::Analytics {}
namespace Firebase::Messaging {}
namespace Firebase::RemoteConfig {}
namespace NativeExisting {}
namespace Network {}
namespace Network::API::Agreement {}
namespace Network::API::Audition {}
namespace Network::API::Collabo {}
namespace Network::API::Core {}
namespace Network::API::EntryPartsCommon {}
namespace Network::API::Event {}
namespace Network::API::Event::Collabo {}
namespace Network::API::Favorite {}
namespace Network::API::InitialActivate {}
namespace Network::API::LoginBonus {}
namespace Network::API::MelodySelect {}
namespace Network::API::Notice {}
namespace Network::API::Pack {}
namespace Network::API::Prize {}
namespace Network::API::Ranking {}
namespace Network::API::StampCard {}
namespace Network::API::StartUp {}
namespace Network::API::Subscription {}
namespace Network::API::Subscription::Android {}
namespace Network::API::TakeOver {}
namespace Network::API::User {}
namespace Scene::Base {}
namespace Scene::Common::ExternalBrowser {}
namespace Scene::KelmoEventCore {}
namespace Scene::KelmoMelodyCore {}
namespace UI {}
namespace UI::Background {}
namespace UI::Flick {}

using namespace engine;
using namespace KELMO_APP::Common::Adjust;
using namespace KELMO_APP::Common::Admob;
using namespace KELMO_APP::Common::AdvertisementConsent;
using namespace KELMO_APP::Common::CPK;
using namespace KELMO_APP::Common::Constant;
using namespace KELMO_APP::Common::CriWare;
using namespace KELMO_APP::Common::Dialog::Base;
using namespace KELMO_APP::Common::Dialog::GetPrize;
using namespace KELMO_APP::Common::Dialog::SystemText;
using namespace KELMO_APP::Common::Error;
using namespace KELMO_APP::Common::ScreenRotation;
using namespace KELMO_APP::Common::Utility::Extension;
using namespace KELMO_APP::Common::Utility::Generator;
using namespace KELMO_APP::Common::Utility::Log;
using namespace KELMO_APP::Common::Utility::ReactiveExtensions;
using namespace KELMO_APP::Common::Utility::Singleton;
using namespace KELMO_APP::Common::Utility::Timer;
using namespace KELMO_APP::Common::Utility::WebView;
using namespace KELMO_APP::Contents::Cipher;
using namespace KELMO_APP::Contents::Device;
using namespace KELMO_APP::Contents::User;
using namespace KELMO_APP::Contents::User::SaveMelodyAttributes;
using namespace KELMO_APP::Environment;
using namespace KELMO_APP::Environment::Cache;
using namespace KELMO_APP::Firebase::Analytics;
using namespace KELMO_APP::Firebase::Messaging;
using namespace KELMO_APP::Firebase::RemoteConfig;
using namespace KELMO_APP::NativeExisting;
using namespace KELMO_APP::Network;
using namespace KELMO_APP::Network::API::Agreement;
using namespace KELMO_APP::Network::API::Audition;
using namespace KELMO_APP::Network::API::Collabo;
using namespace KELMO_APP::Network::API::Core;
using namespace KELMO_APP::Network::API::EntryPartsCommon;
using namespace KELMO_APP::Network::API::Event;
using namespace KELMO_APP::Network::API::Event::Collabo;
using namespace KELMO_APP::Network::API::Favorite;
using namespace KELMO_APP::Network::API::InitialActivate;
using namespace KELMO_APP::Network::API::LoginBonus;
using namespace KELMO_APP::Network::API::MelodySelect;
using namespace KELMO_APP::Network::API::Notice;
using namespace KELMO_APP::Network::API::Pack;
using namespace KELMO_APP::Network::API::Prize;
using namespace KELMO_APP::Network::API::Ranking;
using namespace KELMO_APP::Network::API::StampCard;
using namespace KELMO_APP::Network::API::StartUp;
using namespace KELMO_APP::Network::API::Subscription;
using namespace KELMO_APP::Network::API::Subscription::Android;
using namespace KELMO_APP::Network::API::TakeOver;
using namespace KELMO_APP::Network::API::User;
using namespace KELMO_APP::Scene::Base;
using namespace KELMO_APP::Scene::Common::ExternalBrowser;
using namespace KELMO_APP::Scene::KelmoEventCore;
using namespace KELMO_APP::Scene::KelmoMelodyCore;
using namespace KELMO_APP::UI;
using namespace KELMO_APP::UI::Background;
using namespace KELMO_APP::UI::Flick;

}  // namespace KELMO_APP
// clang-format on
