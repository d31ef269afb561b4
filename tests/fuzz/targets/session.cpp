#include "tests/fuzz/targets/session.h"

#include "server/endpoints/api.h"
#include "tests/fuzz/targets/harness.h"

namespace fuzz {
namespace {

constexpr std::string_view Newcomer = "nickname=たぬき&model=PC&device=android&os_version=33";
constexpr std::string_view Play = R"({"music_id":"neon","course":2,"score":1000,"good":2,"possible":3,"ng":4,)"
                                  R"("combo":5,"barrage":6,"rate":7,"options":8,"timestamp":1704000000,)"
                                  R"("playcount":1,"crown":2})";

/// The requests that need fields or an order. The tour then asks the other endpoints with none.
std::vector<std::pair<std::string_view, std::string>> Script() {
  return {
      {"start_up", std::string(Newcomer)},
      {"user_register", std::string(Newcomer)},
      {"nickname_change", "nickname=きつね"},
      {"take_over_setting", R"({"passcode":"0123456789AB"})"},
      {"take_over_execution", R"({"kelmo_no":"100000000000","passcode":"0123456789AB"})"},
      {"agreement_url", "callback_url=http://kelmo.localhost/done"},
      {"notice_list", "info_type=1&offset=0&limit=20"},
      {"unread_notices", ""},
      {"read_notices", R"(info_id_list={"list":[1,2]})"},
      {"register_score", std::string(Play)},
      {"register_high_scores", fmt::format(R"({{"score_list":[{}]}})", Play)},
      {"send_score", R"({"mid":"tsukimi","course":1,"score":2000})"},
      {"monthly_high_score", "music_id=neon&course=2&yyyymm=202312"},
      {"score_ranking", "music_id=neon&course=2&yyyymm=202312"},
      {"overall_ranking", "mid=neon&course=2"},
      {"initial_song_address", "mid=yoiyami"},
      {"audition_address", "mid=neon"},
      {"favorite_change", R"(music_id_list={"list":["neon"]})"},
      {"catalogue_song_address", R"({"mid":"neon"})"},
      {"pack_claim", "product_id=product_neon&collabo_id=free_packs"},
      {"pack_song_address", "mid=neon"},
      {"play_stamp", "clear=2&boost=1"},
      {"play_stamp", "clear=2&boost=1"},
      {"advert_stamp", "stype=1&mid=neon"},
      {"stamp_song_address", "mid=tourou&sid=20240101&snumber=1"},
      {"event_data", "eid=tsukimi2"},
      {"event_result", R"({"eid":"tsukimi2","difficulty_id":0,"stage_id":1,"clear":1,"last_cleared":0})"},
      {"result_advert_points", R"({"eid":"tsukimi2","difficulty_id":0,"stage_id":1,"ad_type":1})"},
      {"stage_skip", "eid=yatai&difficulty_id=0&stage_id=1"},
      {"stage_skip", "eid=yatai&difficulty_id=0&stage_id=2"},
      {"stage_skip", "eid=yatai&difficulty_id=0&stage_id=3"},
      {"stage_skip", "eid=yatai&difficulty_id=0&stage_id=4"},
      {"event_status", "eid=tsukimi2"},
      {"event_clear", "eid=yatai&difficulty_id=0"},
      {"event_song_address", "eid=tsukimi2&mid=kaguya"},
      {"event_archive_address", "eid=tsukimi2&flag=0"},
      {"advert_points", R"({"eid":"tsukimi2","normal_ad_type":1,"sp_ad":1})"},
      {"advert_points", R"({"eid":"tsukimi2","normal_ad_type":2,"sp_ad":0})"},
      {"advert_points", R"({"eid":"tsukimi2","normal_ad_type":1,"sp_ad":0})"},
      {"advert_bonus_points", R"({"eid":"tsukimi2"})"},
      {"exchange_song", "eid=tsukimi2&pid=601"},
      {"exchange_prize", "eid=tsukimi2&pid=501"},
      {"event_prize_list", "eid=tsukimi2"},
      {"prize_information", "pid=601&ptype=3&size="},
      {"prize_address", "pid=501&ptype=1&size=960x854&no="},
  };
}

std::string TextAfter(std::string_view answer, std::string_view key) {
  const std::string opening = fmt::format(R"("{}":")", key);
  answer.remove_prefix(answer.find(opening) + opening.size());
  return std::string(TakeUntil(answer, '"'));
}

}  // namespace

server::Options ServerOptions(const std::filesystem::path& dataFolder) {
  return {.dataFolder = dataFolder,
          .settingsFile = SettingsFile(),
          .contentFolder = engine::ContentRoot() / "server",
          .clock = [] { return 1'704'067'200; }};
}

const server::Endpoint* EndpointNamed(std::string_view name) {
  const auto endpoints = server::Endpoints();
  const auto found = std::ranges::find(endpoints, name, &server::Endpoint::name);
  return found == endpoints.end() ? nullptr : &*found;
}

void Session::Restart() {
  _service.Perform([](server::Call& call) {
    for (const char* table : {"checksums", "accounts", "read_notices", "prizes", "packs", "plays", "scores", "stamps",
                              "stamp_rewards", "event_players", "event_stages", "event_clears"}) {
      call.db.Run(fmt::format("DELETE FROM {}", table).c_str());
    }
  });
  _checksum = _cipher.Checksum(TextAfter(Ask("checksum_keyword", ""), "keyword"));
  _userKey = TextAfter(Ask("user_register", Newcomer), "user_key");
  _service.Perform([](server::Call& call) {
    call.account = 1;
    call.db.Run("UPDATE accounts SET kelmo_no = '100000000000', consented = 1");
    for (const char* event : {"tsukimi2", "yatai"}) server::api::SetEventPoints(call, event, 10'000);
  });
}

std::string Session::Ask(const server::Endpoint& endpoint, std::string_view fields) {
  std::string form(fields);
  // Anything else is sent as it is, and so reaches the cipher itself.
  if (endpoint.sealedFor && fields.starts_with('{')) {
    const std::string block =
        fmt::format(R"({{"x_kelmo_user_key":"{}","checksum":"{}",{})", _userKey, _checksum, fields.substr(1));
    const server::Sealed sealed = _cipher.Seal(*endpoint.sealedFor, block);
    form = fmt::format("data={}&iv={}", sealed.data, sealed.iv);
  }
  return _service.Answer(endpoint, {"http://kelmo.localhost", "http://localhost"}, _userKey,
                         fmt::format("checksum={}&{}", _checksum, form));
}

std::string Session::Ask(std::string_view endpoint, std::string_view fields) {
  return Ask(*EndpointNamed(endpoint), fields);
}

std::vector<Session::Exchange> Session::Tour() {
  Restart();
  std::vector<Exchange> tour;
  const auto visit = [&](std::string_view endpoint, const std::string& fields) {
    tour.push_back({std::string(endpoint), fields, Ask(endpoint, fields)});
    // No shipped song comes in a pack, so those two are refused.
    if (TextAfter(tour.back().answer, "code") == "0" || endpoint.starts_with("pack_")) return;
    throw std::logic_error(fmt::format("{} answered {}", endpoint, tour.back().answer));
  };
  for (const auto& [endpoint, fields] : Script()) visit(endpoint, fields);
  for (const server::Endpoint& endpoint : server::Endpoints()) {
    if (std::ranges::count(tour, endpoint.name, &Exchange::endpoint) == 0) visit(endpoint.name, "");
  }
  return tour;
}

}  // namespace fuzz
