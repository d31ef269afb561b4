#include "server/endpoints/endpoints.h"

#include <fmt/format.h>

#include "server/endpoints/api.h"

namespace server {
namespace {

using enum Caller;
using enum Proof;

constexpr Endpoint EndpointTable[] = {
    {"server_time", "7009d507284e8afbad0", api::ServerTime, Anyone},
    {"checksum_keyword", "csqicbg4kzl3p1szl9g", api::ChecksumKeyword, Anyone},
    {"start_up", "34a492b2d8a63ed71aa", api::StartUp, Live, Checksum},
    {"check_update", "fe8a5c202de95d538fe", api::CheckUpdate, Anyone},
    {"user_register", "ure7mjacytksao8qjsz", api::UserRegister, Anyone, Checksum},
    {"nickname_change", "ncv73hgowsh1s0ltjac", api::NicknameChange, Live, Checksum},
    {"user_information", "uiu285mcbt8so4jf72p", api::UserInformation, LiveOrNew},
    {"take_over_setting", "803db521443237db011", api::TakeOverSetting, Live, Checksum, Purpose::TakeOverRequest},
    {"take_over_execution", "4ad852e960d1a842a01", api::TakeOverExecution, Anyone, Checksum, Purpose::TakeOverRequest},
    {"agreement_information", "055aa41874e860ff54e", api::AgreementInformation, Live, Checksum},
    {"agreement_url", "8f7e9473a191230a848", api::AgreementUrl, Live, Checksum},

    {"login_bonus", "451b1ecbb1018f232bb", api::LoginBonus, Live, Checksum},
    {"notice_list", "ee69727082dd0eefd95", api::NoticeList, Anyone},
    {"unread_notices", "42784a1fe0a9719e60f", api::UnreadNotices, AnyKey},
    {"read_notices", "4ae6f0f8f2b78c24b10", api::ReadNotices, AnyKey, Checksum},
    {"information_version", "ivudcsj8yh6ntnapir2", api::InformationVersion, Anyone},

    {"high_scores", "9a21e97330c8527a8f3", api::HighScores, Live},
    {"monthly_high_score", "27b9e954337a1ca9738", api::MonthlyHighScore, Live},
    {"score_ranking", "31c5cf42fa514af48de", api::ScoreRanking, Live},
    {"overall_ranking", "35a60696b8adbe0948f", api::OverallRanking, Live},
    {"register_score", "81b07cfb426ee76eb64", api::RegisterScore, Live, Checksum, Purpose::RegisterScore},
    {"register_high_scores", "87b3beba497010b456e", api::RegisterHighScores, Live, Checksum, Purpose::RegisterScore},
    {"send_score", "1591033782225721f8e", api::SendScore, Live, Checksum, Purpose::Ranking},

    {"initial_song_list", "c7c885a4070bce37cd1", api::InitialSongList, Live},
    {"initial_song_address", "1a8652e14a8ff82e2f3", api::InitialSongAddress, Live, Checksum},
    {"audition_address", "d93412fb42543426046", api::AuditionAddress, Live},
    {"song_data", "16d834b2895fb49578c", api::SongData, Live},
    {"favorite_change", "09579e5720486370080", api::FavoriteChange, Live, Checksum},
    {"catalogue_list", "5f6e3e8d5eabade94b3", api::CatalogueList, Live, Checksum},
    {"catalogue_song_address", "7f716b6614f5baa97b2", api::CatalogueSongAddress, Live, Checksum, Purpose::Subscription},
    {"collabo_list", "4778b02417cee0ce5e0", api::CollaboList, Live},
    {"pack_claim", "mbv3xhtrqn3yj5yytoe", api::PackClaim, Live, Checksum},
    {"pack_song_address", "4ce80bb1ec5691c529d", api::PackSongAddress, Live, Checksum},

    {"stamp_card", "5a19579b84d4282f721", api::StampCard, Anyone},
    {"play_stamp", "9ce7ab3b05066823ac7", api::PlayStamp, Live, Checksum},
    {"advert_stamp", "d82cbd1ed9b9fe35dc7", api::AdvertStamp, Live, Checksum},
    {"stamp_song_list", "20d6f9da4a12473930c", api::StampSongList, Live},
    {"stamp_song_address", "b28d03e3cad563020c7", api::StampSongAddress, Live, Checksum},
    {"restorable_stamp_songs", "4afd0f22f8861c9847c", api::RestorableStampSongs, Live},

    {"event_list", "ac6f59984e5a388629d", api::EventList, Live},
    {"event_data", "ff5d6d03ff9f42e7064", api::EventData, Live},
    {"event_status", "83183beba6088393dd8", api::EventStatus, Live},
    {"event_result", "748589f3da17b35021e", api::EventResult, Live, Checksum, Purpose::EventResult},
    {"stage_skip", "c5efe7603cc748094d5", api::StageSkip, Live, Checksum},
    {"event_clear", "c6e6977d987ba3f25ac", api::EventClear, Live},
    {"event_song_address", "d5a428824d4a4303b7c", api::EventSongAddress, Live, Checksum},
    {"event_archive_address", "168b53003ab5db711ef", api::EventArchiveAddress, Live},
    {"event_prize_list", "2754409bdad07945abf", api::EventPrizeList, Live},
    {"exchange_song", "86cdfc4d071b4f827af", api::ExchangeSong, Live, Checksum},
    {"exchange_prize", "6d13cba3994e051c385", api::ExchangePrize, Live, Checksum},
    {"advert_points", "0bcca6f7a299c4df80f", api::AdvertPoints, Live, Checksum, Purpose::EventAdPoint},
    {"result_advert_points", "4e310e0267a5e85907d", api::ResultAdvertPoints, Live, Checksum, Purpose::EventResultAd},
    {"advert_bonus_points", "4f703262bb9e5adbdfa", api::AdvertBonusPoints, Live, Checksum, Purpose::EventAdBonusPoint},

    {"prize_list", "c4d0e58813b87701745", api::PrizeList, Live},
    {"prize_information", "d4414528fc8513ad4f9", api::PrizeInformation, Live},
    {"prize_address", "d9680e4bdf160ee1a4b", api::PrizeAddress, Live},
    {"all_prize_list", "6692069431ecac1f14b", api::AllPrizeList, Live},
};

}  // namespace

std::span<const Endpoint> Endpoints() { return EndpointTable; }

const Endpoint* EndpointAt(std::string_view path) {
  for (const Endpoint& endpoint : EndpointTable) {
    if (path == fmt::format("/apif/{}.php", endpoint.wireName)) return &endpoint;
  }
  return nullptr;
}

}  // namespace server
