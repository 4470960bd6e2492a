Name = Anna
Stars = 12
Bought_Lion = true
Volume=0.5
# comment
