# A player who has earned a few stars and knows the barn; the setup screen asks no tutorial
# question, so its play button starts the match at once.
AskTutorial = false
RunTutorial = false
HasSeenBarnTutorial = true
PlayerStars = 1200
PlayerName_0 = Ida
