#pragma once

#include <optional>
#include <string>

#include "server/call.h"

// One function an endpoint, returning the answer's entry, in the groups of the files that define them.
// Each group ends with what it offers to the others.
namespace server::api {

// accounts.cpp
Json ServerTime(const Call& call);
Json ChecksumKeyword(const Call& call);
Json StartUp(const Call& call);
Json CheckUpdate(const Call& call);
Json UserRegister(const Call& call);
Json NicknameChange(const Call& call);
Json UserInformation(const Call& call);
Json TakeOverSetting(const Call& call);
Json TakeOverExecution(const Call& call);
Json AgreementInformation(const Call& call);
Json AgreementUrl(const Call& call);
/// Records the consent when `path` and `consentId` are those that a consent page links to.
bool AcceptConsent(const Call& call, const std::string& path, const std::string& consentId);
/// Where the consent page of this id sends the player who agrees; nothing for an unknown id.
std::optional<std::string> ConsentLink(const Call& call, const std::string& consentId);

// notices.cpp
Json LoginBonus(const Call& call);
Json NoticeList(const Call& call);
Json UnreadNotices(const Call& call);
Json ReadNotices(const Call& call);
Json InformationVersion(const Call& call);

// scores.cpp
Json HighScores(const Call& call);
Json MonthlyHighScore(const Call& call);
Json ScoreRanking(const Call& call);
Json OverallRanking(const Call& call);
Json RegisterScore(const Call& call);
Json RegisterHighScores(const Call& call);
Json SendScore(const Call& call);

// songs.cpp
Json InitialSongList(const Call& call);
Json InitialSongAddress(const Call& call);
Json AuditionAddress(const Call& call);
Json SongData(const Call& call);
Json FavoriteChange(const Call& call);
Json CatalogueList(const Call& call);
Json CatalogueSongAddress(const Call& call);
Json CollaboList(const Call& call);
Json PackClaim(const Call& call);
Json PackSongAddress(const Call& call);
/// The fields that every downloadable song list gives of a song.
Json SongListing(const Call& call, const Song& song);
/// The envelope that the song lists share.
Json SongList(const Call& call, Json songs);

// stamps.cpp
Json StampCard(const Call& call);
Json PlayStamp(const Call& call);
Json AdvertStamp(const Call& call);
Json StampSongList(const Call& call);
Json StampSongAddress(const Call& call);
Json RestorableStampSongs(const Call& call);

// events.cpp
Json EventList(const Call& call);
Json EventData(const Call& call);
Json EventStatus(const Call& call);
Json EventResult(const Call& call);
Json StageSkip(const Call& call);
Json EventClear(const Call& call);
Json EventSongAddress(const Call& call);
Json EventArchiveAddress(const Call& call);
Json EventPrizeList(const Call& call);
Json ExchangeSong(const Call& call);
Json ExchangePrize(const Call& call);
Json AdvertPoints(const Call& call);
Json ResultAdvertPoints(const Call& call);
Json AdvertBonusPoints(const Call& call);
/// Adds to the caller's points, up to the cap, and tells what was gained (`get_point`) and the total (`point`).
Json GainEventPoints(const Call& call, const std::string& eventId, int points);
void SetEventPoints(const Call& call, const std::string& eventId, int points);

// prizes.cpp
Json PrizeList(const Call& call);
Json PrizeInformation(const Call& call);
Json PrizeAddress(const Call& call);
Json AllPrizeList(const Call& call);
bool OwnsPrize(const Call& call, int prizeId);
void GrantPrize(const Call& call, int prizeId);

}  // namespace server::api
