# A player who has earned 25000 stars and bought nothing yet.
PlayerStars = 25000
