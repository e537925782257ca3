/*
 * Builds the department site for --publish: one feed text per published feed plus index.html, all
 * handed to PublishFolder as one set. Failures come back as words, not exceptions, and say whether
 * an earlier publish is still served.
 */
#include "app/PublishCommand.h"

#include "app/PublishWords.h"
#include "bridge/FilePath.h"
#include "bridge/QtDate.h"
#include "publish/FeedPage.h"
#include "publish/Feeds.h"
#include "publish/PublishFolder.h"
#include "translations/EventWords.h"

#include <QCoreApplication>

#include <exception>
#include <vector>

namespace tenvik {
namespace {

QString PublishSummary(std::size_t changed)
{
    // Only %n is filled here, from the count of changed files; the caller fills %1 to %4 with arg.
    const int n = static_cast<int>(changed);
    //: %1: the folder, %2: the number of feeds, %3 and %4: the first and last day they cover
    return QCoreApplication::translate("tenvik-export", "%1: %2 feeds and index.html, %3 to %4; %n file(s) changed",
                                       nullptr, n);
}

// Why a publish failed, and what members are served meanwhile.
QString PublishFailure(const QString& folder, const QString& why)
{
    // If a generation is already published in the folder, a failed publish leaves it served.
    if (PublishedGeneration(FilePathOf(folder)))
        return QCoreApplication::translate("tenvik-export", "cannot publish to %1: %2; the last publish stays in place")
            .arg(folder, why);
    return QCoreApplication::translate("tenvik-export", "cannot publish to %1: %2; nothing was published")
        .arg(folder, why);
}

} // namespace

PublishResult PublishDepartmentSite(const PublishRequest& request, const QString& folder, const UserProfile& profile,
                                    const QString& language)
{
    const FeedWindow window{request.from, request.to};
    const std::vector<Feed> feeds = PublishedFeeds();
    const EventPhrases phrases = TranslatedEventPhrases();
    const FeedNames names = TranslatedFeedNames();
    std::vector<PublishedFile> files;
    for (const Feed& feed : feeds)
        files.push_back({feed.fileName, FeedText(feed, window, profile, phrases, names)});
    try {
        files.push_back({"index.html",
                         FeedPageHtml(PublishPageTexts(language, profile.agency, window), request.baseUrl,
                                      PublishPageSections(feeds))});
        // Every file goes to PublishFolder in one call; its changed count is what the summary
        // reports as files changed.
        const PublishOutcome outcome = PublishFolder(FilePathOf(folder), files);
        return {true,
                PublishSummary(outcome.changed)
                    .arg(folder, QString::number(feeds.size()), IsoDateText(window.first), IsoDateText(window.last))};
    } catch (const PublishError& error) {
        return {false, PublishFailure(folder, PublishErrorText(error))};
    } catch (const std::exception& error) {
        return {false, PublishFailure(folder, QString::fromLocal8Bit(error.what()))};
    }
}

} // namespace tenvik
